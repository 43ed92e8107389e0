// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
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

// Qt's own texts (the buttons of message and input boxes) come from the translations the
// system installs beside Qt. Portuguese is tried as spoken in Portugal first; where only the
// Brazilian file is installed, its button words are the same.
QStringList qtFileNamesOf(Language language)
{
    switch (language) {
    case Language::Spanish: return {QStringLiteral("qtbase_es")};
    case Language::English: return {QStringLiteral("qtbase_en")};
    case Language::French: return {QStringLiteral("qtbase_fr")};
    case Language::Italian: return {QStringLiteral("qtbase_it")};
    case Language::Portuguese:
        return {QStringLiteral("qtbase_pt_PT"), QStringLiteral("qtbase_pt"), QStringLiteral("qtbase_pt_BR")};
    }
    return {};
}

// Loaded once, on first use; nothing when the system has no file for the language.
QTranslator* qtTranslatorOf(Language language)
{
    static std::array<std::unique_ptr<QTranslator>, languageCount> translators;
    const int index = static_cast<int>(language);
    if (index < 0 || index >= languageCount)
        return nullptr;
    if (!translators[index]) {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const QString& name : qtFileNamesOf(language)) {
            const QString path = folder + u'/' + name + QStringLiteral(".qm");
            auto translator = std::make_unique<QTranslator>();
            if (QFileInfo(path).isFile() && translator->load(path)) {
                translators[index] = std::move(translator);
                break;
            }
        }
    }
    return translators[index].get();
}

QTranslator* installed = nullptr;
QTranslator* installedQt = nullptr;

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
    if (installedQt)
        QCoreApplication::removeTranslator(installedQt);
    installedQt = qtTranslatorOf(language);
    if (installedQt)
        QCoreApplication::installTranslator(installedQt);
}

bool translationsAvailable()
{
    for (const Language language : {Language::English, Language::French, Language::Italian, Language::Portuguese})
        if (!translatorOf(language))
            return false;
    return true;
}

} // namespace varen::i18n
