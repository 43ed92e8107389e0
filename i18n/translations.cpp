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

// Loaded once, on first use; Spanish, the language of the texts in the code, needs none.
QTranslator* translatorOf(Language language)
{
    // One slot per language, static so each translator lives as long as the program and the
    // pointers given to installTranslator stay valid. A load that fails leaves its slot empty, so
    // every later call tries to load that file again.
    static std::array<std::unique_ptr<QTranslator>, languageCount> translators;
    const int index = static_cast<int>(language);
    // An index outside the languages, or a language with no translation file such as Spanish,
    // gives nullptr, and translated() then returns the Spanish source.
    if (index < 0 || index >= languageCount || !traitsOf(language).translationFile)
        return nullptr;
    if (!translators[index]) {
        auto translator = std::make_unique<QTranslator>();
        // On failure the new translator is dropped with its unique_ptr; translationsAvailable()
        // reports false for as long as this keeps failing.
        if (!translator->load(QString::fromLatin1(traitsOf(language).translationFile)))
            return nullptr;
        translators[index] = std::move(translator);
    }
    return translators[index].get();
}

// Qt's own texts (the buttons of message and input boxes) come from the translations the
// system installs beside Qt.
// Loaded once, on first use; nothing when the system has no file for the language.
QTranslator* qtTranslatorOf(Language language)
{
    // Kept apart from the program's translators, so both can be installed together for the same
    // language.
    static std::array<std::unique_ptr<QTranslator>, languageCount> translators;
    const int index = static_cast<int>(language);
    if (index < 0 || index >= languageCount)
        return nullptr;
    if (!translators[index]) {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The names are tried in order until a null one, and the first whose file exists and loads
        // is kept. When none loads, the slot stays empty and the search runs again on the next
        // call.
        for (const char* name : traitsOf(language).qtTranslations) {
            if (!name)
                break;
            const QString path = folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".qm");
            auto translator = std::make_unique<QTranslator>();
            if (QFileInfo(path).isFile() && translator->load(path)) {
                translators[index] = std::move(translator);
                break;
            }
        }
    }
    return translators[index].get();
}

// What installLanguage last installed, kept so that the next call can remove it before installing
// the new one.
QTranslator* installed = nullptr;
QTranslator* installedQt = nullptr;

} // namespace

QString translated(Language language, const char* context, const char* spanish, const char* disambiguation)
{
    if (const QTranslator* translator = translatorOf(language)) {
        const QString text = translator->translate(context, spanish, disambiguation);
        // An empty result, as for an entry with no translation, falls back to the Spanish text.
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(spanish);
}

void installLanguage(Language language)
{
    // Removing before installing keeps at most one translator of each kind in the application. A
    // language without a translator leaves the previous one removed and nothing in its place.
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
    // Only languages that have a translation file are checked. Each check also loads and caches
    // that file.
    for (int number = 0; number < languageCount; ++number)
        if (core::languageTraits(number).translationFile && !translatorOf(static_cast<Language>(number)))
            return false;
    return true;
}

} // namespace varen::i18n
