#include "i18n/translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>
#include <memory>

namespace varen::i18n {

namespace {

const char* fileOf(Language language)
{
    switch (language) {
    case Language::English: return ":/i18n/varen_en.qm";
    case Language::French: return ":/i18n/varen_fr.qm";
    case Language::Italian: return ":/i18n/varen_it.qm";
    case Language::Portuguese: return ":/i18n/varen_pt.qm";
    case Language::Spanish: break;
    }
    return nullptr;
}

// Loaded once, on first use; Spanish needs none.
QTranslator* translatorOf(Language language)
{
    static std::array<std::unique_ptr<QTranslator>, languageCount> translators;
    const int index = static_cast<int>(language);
    if (language == Language::Spanish || index < 0 || index >= languageCount)
        return nullptr;
    if (!translators[index]) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QString::fromLatin1(fileOf(language))))
            return nullptr;
        translators[index] = std::move(translator);
    }
    return translators[index].get();
}

QTranslator* installed = nullptr;

} // namespace

QString translated(Language language, const char* context, const char* spanish, const char* disambiguation)
{
    if (const QTranslator* translator = translatorOf(language)) {
        const QString text = translator->translate(context, spanish, disambiguation);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(spanish);
}

void installLanguage(Language language)
{
    if (installed)
        QCoreApplication::removeTranslator(installed);
    installed = translatorOf(language);
    if (installed)
        QCoreApplication::installTranslator(installed);
}

bool translationsAvailable()
{
    for (const Language language : {Language::English, Language::French, Language::Italian, Language::Portuguese})
        if (!translatorOf(language))
            return false;
    return true;
}

} // namespace varen::i18n
