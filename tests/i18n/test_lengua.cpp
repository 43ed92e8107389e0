// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languagetable.h"
#include "i18n/captiontable.h"
#include "i18n/languagelocale.h"
#include "i18n/lengua.h"
#include "i18n/translations.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace varen::i18n;

namespace {
// Listed in enum order, so a language cast to int indexes the per-language arrays below, as the
// date test does. Spanish is 0 and Portuguese is 4, matching the settings test.
constexpr std::array<Language, 5> allLanguages{Language::Spanish, Language::English, Language::French, Language::Italian,
                                               Language::Portuguese};
}

TEST(Translations, AreCompiledIntoTheProgram) { EXPECT_TRUE(translationsAvailable()); }

TEST(Lengua, TheDateCaptionIsMonthFirstInEnglishOnly)
{
    // The selected date is given as yyyymmdd. Every language shows it as day/month/year with
    // slashes except English, which puts the month first and uses dashes.
    const std::array<const char*, 5> expected{"25/12/2003", "12-25-2003", "25/12/2003", "25/12/2003", "25/12/2003"};
    for (const Language language : allLanguages) {
        const LenguaEntry entry = lengua(language, 1, {.selectedDate = QStringLiteral("20031225")});
        EXPECT_EQ(entry.action, LenguaAction::DateCaption);
        EXPECT_EQ(entry.noteDateCaption, QString::fromLatin1(expected[static_cast<int>(language)]));
    }
    // Day and month keep their leading zeros: 8 January 2003 becomes 01-08-2003, not 1-8-2003.
    EXPECT_EQ(lengua(Language::English, 1, {.selectedDate = QStringLiteral("20030108")}).noteDateCaption,
              QStringLiteral("01-08-2003"));
}

TEST(Lengua, TheSearchTermStandsInItsPlace)
{
    // Only the search text is filled; the other LenguaContext fields keep their defaults.
    const LenguaContext search{.searchText = QStringLiteral("dentista")};
    const std::array<std::pair<Language, const char*>, 5> notFound{{
        {Language::Spanish, "No se encontró el texto dentista"},
        {Language::English, "Text dentista Not Found"},
        {Language::French, "Le texte dentista n'a pas trouvé"},
        {Language::Italian, "Testo dentista Non Fondò"},
        {Language::Portuguese, "Texto dentista Não Achou"},
    }};
    for (const auto& [language, text] : notFound) {
        const LenguaEntry entry = lengua(language, 42, search);
        EXPECT_EQ(entry.action, LenguaAction::ShowMessage);
        EXPECT_EQ(entry.messageText, QString::fromUtf8(text));
        EXPECT_EQ(entry.icon, varen::core::MessageIcon::Information);
    }
    // Entry 13 gives the end-of-search message and entry 42 the not-found one. Entry 40 puts the
    // term itself into defaultAnswer.
    EXPECT_EQ(lengua(Language::Spanish, 13, search).messageText, QStringLiteral("Finalizada la búsqueda del texto dentista"));
    EXPECT_EQ(lengua(Language::English, 13, search).messageText, QStringLiteral("End Search of dentista"));
    EXPECT_EQ(lengua(Language::English, 42, search).messageTitle, QStringLiteral("FIND TEXT"));
    EXPECT_EQ(lengua(Language::French, 40, search).defaultAnswer, QStringLiteral("dentista"));
    // A term that looks like a placeholder is shown as typed.
    EXPECT_EQ(lengua(Language::English, 42, {.searchText = QStringLiteral("%1 %2")}).messageText,
              QStringLiteral("Text %1 %2 Not Found"));
}

TEST(Lengua, TitlesMessagesAndTooltips)
{
    for (const Language language : allLanguages) {
        // Entry 44's title is the same Spanish text whatever the language.
        const LenguaEntry paste = lengua(language, 44);
        EXPECT_EQ(paste.messageTitle, QStringLiteral("PEGAR TEXTO"));
        EXPECT_FALSE(paste.messageText.isEmpty());
        // In each language, tooltips 36 and 38 match, as do 37 and 39. Entry 32 must hold exactly
        // one CRLF break, giving two lines.
        EXPECT_EQ(lengua(language, 36).tooltip, lengua(language, 38).tooltip);
        EXPECT_EQ(lengua(language, 37).tooltip, lengua(language, 39).tooltip);
        const QStringList twoLines = lengua(language, 32).messageText.split(QStringLiteral("\r\n"));
        EXPECT_EQ(twoLines.size(), 2);
    }
    EXPECT_EQ(lengua(Language::Portuguese, 18).messageTitle, QStringLiteral("CIFRAR TEXTO"));
    EXPECT_EQ(lengua(Language::English, 34).messageText,
              QStringLiteral("The maximum size has been reached for the square of notes"));
    EXPECT_EQ(lengua(Language::Italian, 36).tooltip, QStringLiteral("Disabilitare Finestra Sempre Visibile"));
    EXPECT_EQ(lengua(Language::English, 37).tooltip, QStringLiteral("Stay On Top"));
    EXPECT_EQ(lengua(Language::Spanish, 32).messageText,
              QStringLiteral("Se eliminarán todos las notas anteriores a hoy...\r\n¿Quieres borrarlas?"));

    const LenguaEntry save = lengua(Language::French, 48);
    EXPECT_EQ(save.messageText, QStringLiteral("Garder la Note dans un Dossier Externe"));
    // Entry 48 carries only a message, with no title.
    EXPECT_TRUE(save.messageTitle.isEmpty());
    const LenguaEntry goTo = lengua(Language::English, 50);
    EXPECT_EQ(goTo.messageText, QStringLiteral("Enter the date to which wants to go.(Ex: 08012003)"));
    EXPECT_EQ(goTo.messageTitle, QStringLiteral("Go to Date ..."));
    // Eleven bars divide the Italian filter of entry 23 into twelve fields.
    EXPECT_EQ(lengua(Language::Italian, 23).filter.count(u'|'), 11);
    EXPECT_EQ(lengua(Language::Portuguese, 7).filter, QStringLiteral("Arquivos de Texto (*.TXT)|*.TXT"));
    const LenguaEntry findReplace = lengua(Language::English, 49);
    // Entry 49 sets eight captions, each a pair whose second member is the text shown.
    EXPECT_EQ(findReplace.captions.size(), 8u);
    EXPECT_EQ(findReplace.captions.front().second, QStringLiteral("Find & Replace ..."));
}

TEST(Lengua, NumbersOutsideTheTableAndUnknownLanguagesDoNothing)
{
    // Numbers with no entry, negatives and numbers far past the table all give LenguaAction::None
    // rather than failing.
    for (const int numero : {0, 2, 45, 51, -1, 1000})
        EXPECT_EQ(lengua(Language::English, numero).action, LenguaAction::None) << numero;
    // Values outside the five enumerators, 7 and -1, must also fall through to None.
    EXPECT_EQ(lengua(static_cast<Language>(7), 34).action, LenguaAction::None);
    EXPECT_EQ(lengua(static_cast<Language>(-1), 1).action, LenguaAction::None);
}

TEST(CaptionTable, HasEveryRowAndEveryLanguage)
{
    // A row added to or dropped from the table changes this count.
    EXPECT_EQ(captionTable().size(), 122u);
    EXPECT_EQ(monthNames(Language::English)[5], QStringLiteral("Juny"));
    EXPECT_EQ(monthNames(Language::Portuguese)[2], QStringLiteral("Março"));
    // The month lists are zero-based, so index 2 is March and index 5 is June, and each list holds
    // twelve names.
    EXPECT_EQ(monthNames(Language::French).size(), 12);
    // Every row has an English wording of its own: none falls back to the Spanish text.
    for (const CaptionRow& row : captionTable())
        EXPECT_NE(captionText(Language::English, row), QString::fromUtf8(row.spanish.source)) << row.control;
}

TEST(LanguageSetting, OnlyTheFiveDigitsAreLanguages)
{
    // A language setting is exactly one ASCII digit from 0 to 4. An empty text, 5 or 7, a sign, a
    // leading zero, a trailing space, a word or a non-ASCII digit is rejected.
    EXPECT_EQ(languageFromSetting(QStringLiteral("0")), Language::Spanish);
    EXPECT_EQ(languageFromSetting(QStringLiteral("4")), Language::Portuguese);
    for (const char* text : {"", "5", "-1", "01", "1 ", "inglés", "7", "٣"})
        EXPECT_FALSE(languageFromSetting(QString::fromUtf8(text))) << text;
    // The reverse mapping writes the enum value as its digit, Italian being 3.
    EXPECT_EQ(settingFromLanguage(Language::Italian), QStringLiteral("3"));
}

// A row of the language table is a whole language: its own name, menu item, option, locale and
// dictionary, each its own, and a translation of the program's texts but for the first, whose
// texts are those of the code.
TEST(LanguageTable, EveryRowIsAWholeLanguageOfItsOwn)
{
    // One set spans all rows and all four texts, so a name reused as another language's menu item
    // or dictionary also fails.
    QSet<QString> seen;
    for (int number = 0; number < varen::core::languageCount; ++number) {
        const varen::core::LanguageTraits& row = varen::core::languageTraits(number);
        for (const char* text : {row.nativeName, row.menuItem, row.welcomeOption, row.dictionary}) {
            ASSERT_NE(text, nullptr) << number;
            EXPECT_FALSE(seen.contains(QString::fromUtf8(text))) << text;
            seen << QString::fromUtf8(text);
        }
        // Only the first qtTranslations entry of each row is checked to be present.
        EXPECT_NE(row.qtTranslations[0], nullptr) << number;
        // localeOf must agree with the table's locale for each row.
        EXPECT_EQ(localeOf(static_cast<Language>(number)).language(), row.locale) << number;
        // Row 0 is the language whose texts are in the code, so it has no translation file. Every
        // other row's file must exist at the path the table gives.
        if (number == 0)
            EXPECT_EQ(row.translationFile, nullptr);
        else
            EXPECT_TRUE(QFile::exists(QString::fromLatin1(row.translationFile))) << number;
    }
}
