// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programoptions.h"

#include <gtest/gtest.h>

using varen::i18n::Language;
using namespace varen::shell;
using Request = ProgramOptions::Request;

namespace {

// The program name goes first, as the command line's first entry, so each parse starts reading
// from the second word. Words are taken as UTF-8.
QStringList argumentsOf(std::initializer_list<const char*> words)
{
    QStringList arguments{QStringLiteral("varen")};
    for (const char* word : words)
        arguments << QString::fromUtf8(word);
    return arguments;
}

TEST(ProgramOptions, AreReadFromTheCommandLine)
{
    // Rules the table shows: help or version wins over anything else given with it, and version
    // drops quitWhenShown. An unknown word before help is not reported. Options match only in
    // their exact case. Other words become files in order, and those already read stay even when
    // an unknown option follows.
    const struct {
        std::initializer_list<const char*> words;
        Request request;
        bool quitWhenShown;
        const char* unknown;
        QStringList files;
    } cases[] = {
        {{}, Request::Organiser, false, "", {}},
        {{"--quit-when-shown"}, Request::Organiser, true, "", {}},
        {{"--help"}, Request::Help, false, "", {}},
        {{"-h"}, Request::Help, false, "", {}},
        {{"--version"}, Request::Version, false, "", {}},
        {{"--quit-when-shown", "-v"}, Request::Version, false, "", {}},
        {{"--bogus", "--help"}, Request::Help, false, "", {}}, // help wins over what it would explain
        {{"--bogus"}, Request::Unknown, false, "--bogus", {}},
        {{"--HELP"}, Request::Unknown, false, "--HELP", {}},
        // Files opened with the organiser, from a file manager or named on the command line.
        {{"cumples.ics", "../libreta.vcf"}, Request::Organiser, false, "", {"cumples.ics", "../libreta.vcf"}},
        {{"notes.txt", "--other"}, Request::Unknown, false, "--other", {"notes.txt"}},
    };
    for (const auto& c : cases) {
        // Each case is read from a fresh argument list.
        const ProgramOptions options = readProgramOptions(argumentsOf(c.words));
        // The whole command line is printed with any failure, so the failing case can be told
        // apart.
        const QString shown = argumentsOf(c.words).join(u' ');
        EXPECT_EQ(options.request, c.request) << shown.toStdString();
        EXPECT_EQ(options.quitWhenShown, c.quitWhenShown) << shown.toStdString();
        EXPECT_EQ(options.unknown, QString::fromUtf8(c.unknown)) << shown.toStdString();
        EXPECT_EQ(options.files, c.files) << shown.toStdString();
    }
    // Only help or version requests count here, so quitting when shown does not.
    EXPECT_TRUE(asksForHelpOrVersion(argumentsOf({"--version"})));
    EXPECT_FALSE(asksForHelpOrVersion(argumentsOf({"--quit-when-shown"})));
}

// withoutToolkitOptions runs before the read. An option that takes a value also removes the word
// after it, which is why "--bogus" vanishes as a window title in the third case. A lone "-" and
// "-platformx" are not toolkit options, so they stay unknown.
TEST(ProgramOptions, TheToolkitsOwnOptionsAreNotUnknownButAnythingElseIs)
{
    const struct {
        std::initializer_list<const char*> words;
        const char* unknown;
    } cases[] = {
        {{"-platform", "offscreen", "--quit-when-shown"}, ""},
        {{"--platform", "xcb", "-display", ":3", "-reverse"}, ""},
        {{"-style=fusion", "-qwindowtitle", "--bogus"}, ""}, // "--bogus" is the window title here
        {{"-platform", "offscreen", "--bogus"}, "--bogus"},
        {{"-reverse", "-"}, "-"},
        {{"-platformx"}, "-platformx"},
    };
    // The command line is shown with each failure, as in the test above.
    for (const auto& c : cases) {
        const QString shown = argumentsOf(c.words).join(u' ');
        EXPECT_EQ(readProgramOptions(withoutToolkitOptions(argumentsOf(c.words))).unknown, QString::fromUtf8(c.unknown))
            << shown.toStdString();
    }
}

// The stored value is a number, spaces allowed: 2 gives French and 0 Spanish. An empty stored
// value defers to the desktop locale. Stored "9" falls back to the desktop's Spanish, while "fr"
// with a German desktop ends in English, as does the C locale.
TEST(ProgramOptions, TheHelpAndMessagesSpeakTheRootsLanguageElseTheDesktopsElseEnglish)
{
    const struct {
        const char* stored;
        QLocale desktop;
        Language expected;
    } cases[] = {
        {"2", QLocale(QLocale::German), Language::French},
        {" 0 ", QLocale(QLocale::English), Language::Spanish},
        {"", QLocale(QLocale::Italian), Language::Italian},
        {"", QLocale(QLocale::Portuguese, QLocale::Brazil), Language::Portuguese},
        {"9", QLocale(QLocale::Spanish, QLocale::Mexico), Language::Spanish}, // a language outside the five
        {"fr", QLocale(QLocale::German), Language::English},
        {"", QLocale::c(), Language::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(varen::i18n::spokenLanguage(QString::fromLatin1(c.stored), c.desktop), c.expected) << c.stored;
}

TEST(ProgramOptions, TheHelpNamesEveryOptionAndTheRootInEachLanguage)
{
    const struct {
        Language language;
        const char* usage;
        const char* version;
    } cases[] = {
        {Language::Spanish, "Uso: varen [opción]", "versión"},         {Language::English, "Usage: varen [option]", "version"},
        {Language::French, "Utilisation : varen [option]", "version"}, {Language::Italian, "Uso: varen [opzione]", "versione"},
        {Language::Portuguese, "Uso: varen [opção]", "versão"},
    };
    // Every check runs once for each of the five languages.
    for (const auto& c : cases) {
        // The root path is passed in, and the help must repeat it.
        const QString help = helpText(c.language, QStringLiteral("/home/ana/.local/share/varen"));
        EXPECT_TRUE(help.startsWith(QString::fromUtf8(c.usage))) << help.toStdString();
        // The help's first line ends in an ellipsis bracket, a sign that file names may follow the
        // option.
        EXPECT_TRUE(help.section(u'\n', 0, 0).endsWith(QStringLiteral("…]"))) << "files may follow: " << help.toStdString();
        for (const char* option :
             {"--help", "--version", "--backup", "--export-ical", "--import-ical", "--export-vcard", "--import-vcard",
              "--quit-when-shown", "VAREN_ROOT", "/home/ana/.local/share/varen", "varen-uninstall"})
            EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option << " in " << help.toStdString();
        // The version line has a fixed shape: program name, the language's word for version,
        // 2.0.2, and a newline.
        EXPECT_EQ(versionText(c.language), QStringLiteral("Varen's Calendar, %1 2.0.2\n").arg(QString::fromUtf8(c.version)));
        // The unknown-option message must quote the word that was not understood.
        EXPECT_TRUE(unknownOptionText(c.language, QStringLiteral("--bogus")).contains(QStringLiteral("--bogus")));
    }
}

} // namespace
