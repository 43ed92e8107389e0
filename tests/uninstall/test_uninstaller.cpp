#include "uninstall/uninstaller.h"

#include "core/datafolders.h"
#include "platform/autostart.h"

#include "../support/scripted.h"
#include "../support/temproot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace varen;
using test::readBytes;
using test::writeBytes;

namespace {

class UninstallTest : public testing::Test {
protected:
    test::TempRoot root;
    QTemporaryDir config;
    platform::WindowsFolders windows = platform::windowsFolders();
    core::DataPaths paths = core::prepareDataFolders(windows);
    platform::Registry registry{windows.drive + QStringLiteral("registry")};
    core::SettingsStore settings{registry};
    test::ScriptedDialogs dialogs;

    UninstallTest() { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    ~UninstallTest() override { qunsetenv("XDG_CONFIG_HOME"); }

    void run() { uninstall::runUninstall(settings, windows, dialogs); }
    QString note(const char* name) const { return paths.notesFolder + QString::fromLatin1(name); }
    QString kept(const char* name) const { return paths.keepFolder + QString::fromLatin1(name); }
    bool askedAboutNotes() const
    {
        return std::any_of(dialogs.shown.begin(), dialogs.shown.end(), [](const test::ShownMessage& m) { return m.title == QStringLiteral("Uninstall"); });
    }
    void endsWithOk() const
    {
        ASSERT_FALSE(dialogs.shown.isEmpty());
        EXPECT_EQ(dialogs.shown.last().text, QStringLiteral("Ok"));
        EXPECT_EQ(dialogs.shown.last().title, QStringLiteral("Varen's Calendar"));
        EXPECT_EQ(dialogs.shown.last().icon, core::MessageIcon::Information);
    }
    void withData()
    {
        writeBytes(note("20030101.dat"), "new year");
        writeBytes(note("20031225.dat"), "christmas");
        writeBytes(paths.agendaFolder + QStringLiteral("20031225.dat"), "[00]x");
        writeBytes(paths.alarmsFolder + QStringLiteral("200312251330.dat"), "13:30\r\nx");
        writeBytes(paths.contactsFolder + QStringLiteral("itemA.dat"), "contact");
        for (const char* file : {"anniver.txt", "phones.txt", "logTime.txt"})
            writeBytes(paths.dataRoot + QString::fromLatin1(file), "x");
    }
};

} // namespace

TEST(UninstallQuestion, LanguageAndWording)
{
    EXPECT_EQ(uninstall::questionLanguage(QString()), 1);
    EXPECT_EQ(uninstall::questionLanguage(QStringLiteral("abc")), 0);
    EXPECT_EQ(uninstall::questionLanguage(QStringLiteral("3")), 3);
    EXPECT_EQ(uninstall::questionLanguage(QStringLiteral("7")), 7);
    const std::pair<int, const char*> yes[] = {
        {0, "Si desea eliminar todas la notas haga clic en SI\r\n\r\n"},
        {1, "If you want to eliminate all the notes, press YES\r\n\r\n"},
        {2, "Si vous voulez éliminer toutes les notes, opprimez OUI\r\n\r\n"},
        {3, "Se Lei vuole eliminare tutte le note, opprima Sì\r\n\r\n"},
        {4, "Se você quer eliminar todas as notas, oprima SIM\r\n\r\n"},
    };
    for (const auto& [language, start] : yes) {
        const QString question = uninstall::notesQuestion(language);
        EXPECT_TRUE(question.startsWith(QString::fromUtf8(start))) << question.toStdString();
        EXPECT_GT(question.size(), QString::fromUtf8(start).size() + 10); // the No paragraph follows
    }
    EXPECT_TRUE(uninstall::notesQuestion(4).endsWith(QStringLiteral("NÃO")));
}

TEST_F(UninstallTest, WithoutALanguageTheQuestionIsEnglishAndNoKeepsTheNotes)
{
    withData();
    dialogs.answers << core::MessageAnswer::No;
    run();
    ASSERT_GE(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown.first().text, uninstall::notesQuestion(1));
    EXPECT_EQ(dialogs.shown.first().buttons, core::MessageButtons::YesNo);
    EXPECT_EQ(dialogs.shown.first().icon, core::MessageIcon::Information);
    endsWithOk();

    EXPECT_EQ(readBytes(kept("20030101.dat")), QByteArray("new year"));
    EXPECT_EQ(readBytes(kept("20031225.dat")), QByteArray("christmas"));
    EXPECT_FALSE(QFileInfo::exists(paths.notesFolder));
    EXPECT_FALSE(QFileInfo::exists(paths.dataRoot)); // every folder and file of the data root is gone
}

TEST_F(UninstallTest, YesDeletesTheNotesAndMakesNoKeepFolder)
{
    withData();
    settings.write(QStringLiteral("Idioma"), QStringLiteral("2"));
    dialogs.answers << core::MessageAnswer::Yes;
    run();
    EXPECT_EQ(dialogs.shown.first().text, uninstall::notesQuestion(2));
    EXPECT_FALSE(QFileInfo::exists(paths.keepFolder));
    EXPECT_FALSE(QFileInfo::exists(paths.dataRoot));
    endsWithOk();
}

TEST_F(UninstallTest, ALanguageOutsideTheFiveAsksNothingAndKeepsTheNotes)
{
    withData();
    settings.write(QStringLiteral("Idioma"), QStringLiteral("7"));
    run();
    EXPECT_FALSE(askedAboutNotes());
    EXPECT_EQ(readBytes(kept("20031225.dat")), QByteArray("christmas"));
    endsWithOk();
}

TEST_F(UninstallTest, WithoutNotesNothingIsAskedAndEverythingGoes)
{
    writeBytes(note("readme.txt"), "not a note");
    for (const char* file : {"anniver.txt", "phones.txt", "logTime.txt"})
        writeBytes(paths.dataRoot + QString::fromLatin1(file), "x");
    run();
    EXPECT_FALSE(askedAboutNotes());
    EXPECT_FALSE(QFileInfo::exists(paths.notesFolder));
    EXPECT_FALSE(QFileInfo::exists(paths.keepFolder));
    for (const char* file : {"anniver.txt", "phones.txt", "logTime.txt"})
        EXPECT_FALSE(QFileInfo::exists(paths.dataRoot + QString::fromLatin1(file))) << file;
    endsWithOk();
}

TEST_F(UninstallTest, SettingsAndStartAtLoginEntriesGo)
{
    settings.write(QStringLiteral("Idioma"), QStringLiteral("1"));
    settings.writeSetting(core::RootKey::CurrentUser, core::netOpenKey + u'\\', QStringLiteral("0Net"), QStringLiteral("x"));
    settings.writeSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Varen Calendar"), QStringLiteral("/usr/bin/varen"));
    settings.writeSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Other Program"), QStringLiteral("/usr/bin/other"));
    settings.writeSetting(core::RootKey::CurrentUser, core::runKey, QStringLiteral("Varen Calendar"), QStringLiteral("/usr/bin/varen"));
    settings.writeSetting(core::RootKey::CurrentUser, QStringLiteral("Software\\Other"), QStringLiteral("v"), QStringLiteral("kept"));
    writeBytes(platform::autostartEntryPath(), ("[Desktop Entry]\nExec=varen\n" + platform::autostartRootLine(platform::varenRoot()) + "\n").toUtf8());
    run();
    for (const QString& key : {core::settingsKey, core::netOpenKey, QStringLiteral("Software\\Dorvanel\\4720581936604172853019264"), QStringLiteral("Software\\Dorvanel")})
        EXPECT_FALSE(registry.keyExists(core::RootKey::CurrentUser, key)) << key.toStdString();
    EXPECT_EQ(settings.readSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Varen Calendar")), QString());
    EXPECT_EQ(settings.readSetting(core::RootKey::CurrentUser, core::runKey, QStringLiteral("Varen Calendar")), QString());
    EXPECT_EQ(settings.readSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Other Program")), QStringLiteral("/usr/bin/other"));
    EXPECT_EQ(settings.readSetting(core::RootKey::CurrentUser, QStringLiteral("Software\\Other"), QStringLiteral("v")), QStringLiteral("kept"));
    EXPECT_FALSE(QFileInfo::exists(platform::autostartEntryPath()));
}

TEST_F(UninstallTest, AnotherRootsStartAtLoginEntryStays)
{
    writeBytes(platform::autostartEntryPath(), "[Desktop Entry]\nExec=varen\nX-Varen-Root=/somewhere/else\n");
    run();
    EXPECT_TRUE(QFileInfo::exists(platform::autostartEntryPath()));
}

TEST_F(UninstallTest, ASecondRunFindsNothingAsksNothingAndEndsWithOk)
{
    withData();
    dialogs.answers << core::MessageAnswer::No;
    run();
    dialogs.shown.clear();
    run();
    EXPECT_EQ(dialogs.shown.size(), 1);
    endsWithOk();
    EXPECT_EQ(readBytes(kept("20031225.dat")), QByteArray("christmas"));
}

TEST_F(UninstallTest, ANoteThatCannotBeMovedIsKeptWhereItIs)
{
    writeBytes(kept("20031225.dat"), "kept by an earlier uninstall");
    writeBytes(note("20031225.dat"), "written since");
    writeBytes(note("20030101.dat"), "new year");
    dialogs.answers << core::MessageAnswer::No;
    run();
    EXPECT_EQ(readBytes(kept("20031225.dat")), QByteArray("kept by an earlier uninstall"));
    EXPECT_EQ(readBytes(kept("20030101.dat")), QByteArray("new year"));
    EXPECT_EQ(readBytes(note("20031225.dat")), QByteArray("written since")); // left in the notes folder
    EXPECT_TRUE(QFileInfo(paths.dataRoot).isDir());
    endsWithOk();
}
