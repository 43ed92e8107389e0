// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafolders.h"
#include "platform/autostart.h"
#include "uninstall/uninstaller.h"

#include "../support/scripted.h"
#include "../support/temproot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace varen;
using test::readBytes;
using test::writeBytes;

namespace {

// The first line of the final box when something was left, in the five languages.
const char* const leftHeader[] = {
    "No se pudo quitar todo; lo que queda no se ha borrado:",
    "Not everything could be removed; what is left was not deleted:",
    "Tout n'a pas pu être supprimé ; ce qui reste n'a pas été effacé :",
    "Non è stato possibile rimuovere tutto; ciò che resta non è stato cancellato:",
    "Não foi possível remover tudo; o que ficou não foi apagado:",
};

// Fixture that gives each test its own temporary root, config folder, registry storage and
// scripted dialogs. Members are built in declaration order: windows comes before paths, and paths
// before registry and settings. This order matters because paths is derived from windows, the
// registry path from windows.drive, and settings wraps registry.
class UninstallTest : public testing::Test {
protected:
    test::TempRoot root;
    // XDG_CONFIG_HOME is pointed here in the constructor body. That body runs after every member
    // initializer above, so the variable is in place before each test body runs, not while the
    // members are built.
    QTemporaryDir config;
    platform::WindowsFolders windows = platform::windowsFolders();
    core::DataPaths paths = core::prepareDataFolders(windows);
    // The registry storage sits under the same drive the uninstaller is given, so the run and the
    // assertions see the same hives.
    platform::Registry registry{windows.drive + QStringLiteral("registry")};
    // Tests write through settings and check through both settings.read and registry.keyExists, so
    // one store is seen from both levels.
    core::SettingsStore settings{registry};
    // Tests queue answers in the order the boxes are expected to appear, and afterwards inspect
    // shown, where each box the run displayed is recorded.
    test::ScriptedDialogs dialogs;

    // With the variable set, lookups made from it during a test land in the temporary config
    // folder, not the user's own.
    UninstallTest() { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    // The variable is removed, not restored to any value it had before the test.
    ~UninstallTest() override { qunsetenv("XDG_CONFIG_HOME"); }

    // The uninstaller gets the very settings, windows and dialogs objects the assertions inspect
    // afterwards.
    void run() { uninstall::runUninstall(settings, windows, dialogs); }
    QString note(const char* name) const { return paths.notesFolder + QString::fromLatin1(name); }
    QString kept(const char* name) const { return paths.keepFolder + QString::fromLatin1(name); }
    bool askedAboutNotes() const
    {
        return std::any_of(dialogs.shown.begin(), dialogs.shown.end(),
                           [](const test::ShownMessage& m) { return m.title == QStringLiteral("Uninstall"); });
    }
    // Because ASSERT_FALSE sits in a void helper, a failure ends only this helper; the calling
    // test goes on.
    void endsWithOk() const
    {
        ASSERT_FALSE(dialogs.shown.isEmpty());
        EXPECT_EQ(dialogs.shown.last().text, QStringLiteral("Ok"));
        EXPECT_EQ(dialogs.shown.last().title, QStringLiteral("Varen's Calendar"));
        EXPECT_EQ(dialogs.shown.last().icon, core::MessageIcon::Information);
    }
    // Puts two notes, one agenda file, one alarm, one contact and three files at the data root
    // into place. Their contents are compared byte for byte after the run.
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
    // Each single-language question opens with its Yes paragraph, ended by a blank line (two CRLF
    // pairs).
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
        // The question must be at least 11 characters longer than the Yes paragraph, which shows
        // that a second paragraph follows.
        EXPECT_GT(question.size(), QString::fromUtf8(start).size() + 10); // the No paragraph follows
    }
    // The language-4 question ends with that language's No word.
    EXPECT_TRUE(uninstall::notesQuestion(4).endsWith(QStringLiteral("NÃO")));
}

// No Idioma setting is stored here, so the question comes in language 1. The answer No moves the
// notes to the keep folder before the data root is removed.
TEST_F(UninstallTest, WithoutALanguageTheQuestionIsEnglishAndNoKeepsTheNotes)
{
    withData();
    dialogs.answers << core::MessageAnswer::No;
    run();
    // At least two boxes are expected: the question and the final box.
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

// With Idioma "2" the question comes in language 2. Yes deletes the notes, so the keep folder is
// never created.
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

// The No and Yes runs share one fixture. The snapshot in the drive's backups folder must survive
// only when the notes are kept.
TEST_F(UninstallTest, TheSnapshotsGoWithTheNotesAndStayWithThem)
{
    const QString snapshot = windows.drive + QStringLiteral("backups/snapshot-20261213-083000-daily.tar.gz");
    for (const auto answer : {core::MessageAnswer::No, core::MessageAnswer::Yes}) {
        withData();
        writeBytes(snapshot, "snapshot");
        dialogs.answers << answer;
        run();
        EXPECT_EQ(dialogs.shown.first().text, uninstall::notesQuestion(1)) << "the question stays as it was";
        EXPECT_EQ(QFileInfo::exists(snapshot), answer == core::MessageAnswer::No);
        endsWithOk();
        // Shown is cleared so that first() refers to the next run's question, and paths is
        // recomputed because the run removed the data root.
        dialogs.shown.clear();
        paths = core::prepareDataFolders(windows);
    }
}

// Both answers are tried with the contacts folder and the backups folder replaced by symbolic
// links to a folder outside the data. The run must drop the links and leave every file they point
// to untouched.
TEST_F(UninstallTest, ALinkedFolderIsRemovedAsALinkAndWhatItPointsToStaysWhole)
{
    for (const auto answer : {core::MessageAnswer::Yes, core::MessageAnswer::No}) {
        // A fresh QTemporaryDir is made in each pass and deleted at the end of that pass.
        QTemporaryDir elsewhere;
        writeBytes(elsewhere.filePath(QStringLiteral("photo.jpg")), "a photo");
        writeBytes(elsewhere.filePath(QStringLiteral("letters/letter.dat")), "a letter");
        withData();
        // The snapshots and the contacts folder are links to the user's other folders.
        QDir(paths.contactsFolder).removeRecursively();
        // chopped(1) drops the trailing separator, so the link takes the folder's own path.
        ASSERT_TRUE(QFile::link(elsewhere.path(), paths.contactsFolder.chopped(1)));
        ASSERT_TRUE(QFile::link(elsewhere.path(), windows.drive + QStringLiteral("backups")));
        dialogs.answers << answer;
        run();
        EXPECT_EQ(readBytes(elsewhere.filePath(QStringLiteral("photo.jpg"))), QByteArray("a photo"));
        EXPECT_EQ(readBytes(elsewhere.filePath(QStringLiteral("letters/letter.dat"))), QByteArray("a letter"));
        // False here means no link is left at that path, whether or not something else took its
        // place.
        EXPECT_FALSE(QFileInfo(paths.contactsFolder.chopped(1)).isSymLink());
        EXPECT_FALSE(QFileInfo(windows.drive + QStringLiteral("backups")).isSymLink());
        dialogs.shown.clear();
        paths = core::prepareDataFolders(windows);
    }
}

// Idioma "7" is outside the five languages. No question is asked, and the notes still end up in
// the keep folder, as with No.
TEST_F(UninstallTest, ALanguageOutsideTheFiveAsksNothingAndKeepsTheNotes)
{
    withData();
    settings.write(QStringLiteral("Idioma"), QStringLiteral("7"));
    run();
    EXPECT_FALSE(askedAboutNotes());
    EXPECT_EQ(readBytes(kept("20031225.dat")), QByteArray("christmas"));
    endsWithOk();
}

// The only file in the notes folder lacks the .dat name of a note. It therefore does not count as
// a note: nothing is asked, and it goes with everything else.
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

// Start-at-login values are written under both roots, plus an unrelated key. Only the entries
// named for this program, its settings keys and its autostart entry may go; the other program's
// value and the other key must stay.
TEST_F(UninstallTest, SettingsAndStartAtLoginEntriesGo)
{
    settings.write(QStringLiteral("Idioma"), QStringLiteral("1"));
    settings.writeSetting(core::RootKey::CurrentUser, core::netOpenKey + u'\\', QStringLiteral("0Net"), QStringLiteral("x"));
    settings.writeSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Varen Calendar"),
                          QStringLiteral("/usr/bin/varen"));
    settings.writeSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Other Program"),
                          QStringLiteral("/usr/bin/other"));
    settings.writeSetting(core::RootKey::CurrentUser, core::runKey, QStringLiteral("Varen Calendar"),
                          QStringLiteral("/usr/bin/varen"));
    settings.writeSetting(core::RootKey::CurrentUser, QStringLiteral("Software\\Other"), QStringLiteral("v"),
                          QStringLiteral("kept"));
    // The entry carries the root line built from varenRoot(), so it belongs to this root and must
    // be removed.
    writeBytes(platform::autostartEntryPath(),
               ("[Desktop Entry]\nExec=varen\n" + platform::autostartRootLine(platform::varenRoot()) + "\n").toUtf8());
    run();
    for (const QString& key :
         {core::settingsKey, core::netOpenKey, QStringLiteral("Software\\Dorvanel\\4720581936604172853019264"),
          QStringLiteral("Software\\Dorvanel")})
        EXPECT_FALSE(registry.keyExists(core::RootKey::CurrentUser, key)) << key.toStdString();
    EXPECT_EQ(settings.readSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Varen Calendar")), QString());
    EXPECT_EQ(settings.readSetting(core::RootKey::CurrentUser, core::runKey, QStringLiteral("Varen Calendar")), QString());
    EXPECT_EQ(settings.readSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Other Program")),
              QStringLiteral("/usr/bin/other"));
    EXPECT_EQ(settings.readSetting(core::RootKey::CurrentUser, QStringLiteral("Software\\Other"), QStringLiteral("v")),
              QStringLiteral("kept"));
    EXPECT_FALSE(QFileInfo::exists(platform::autostartEntryPath()));
}

// An entry whose root line names another folder is not this root's, so it must stay.
TEST_F(UninstallTest, AnotherRootsStartAtLoginEntryStays)
{
    writeBytes(platform::autostartEntryPath(), "[Desktop Entry]\nExec=varen\nX-Varen-Root=/somewhere/else\n");
    run();
    EXPECT_TRUE(QFileInfo::exists(platform::autostartEntryPath()));
}

// A second run finds no data and no question to ask, so it shows only the final Ok box. The note
// kept by the first run is still there, so the keep folder survives the second run.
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

// The keep folder already holds a note with the same name. That note is not overwritten, so the
// newer one stays in the notes folder, while the other note moves.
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
    // The data root must survive because the notes folder under it is not empty.
    EXPECT_TRUE(QFileInfo(paths.dataRoot).isDir());
    // The user is told, in the question's language, which note stayed and where both folders are.
    const QString last = dialogs.shown.last().text;
    // Index 1 is the English header, matching the default language when no Idioma is stored.
    EXPECT_TRUE(last.startsWith(QString::fromUtf8(leftHeader[1]))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("These notes could not be moved to the folder of kept notes")));
    // The folder path and the note name appear on lines of their own.
    EXPECT_TRUE(last.contains(paths.notesFolder + QStringLiteral("\n20031225.dat\n"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("The kept notes are in:\n") + paths.keepFolder)) << last.toStdString();
    EXPECT_EQ(dialogs.shown.last().title, QStringLiteral("Varen's Calendar"));
}

namespace {

// Makes file permissions bind this thread while it lives, also when the tests run as root: root's
// power to read and write past them is set aside, and given back at the end.
class PermissionsBind {
public:
    // Lowers the two file-access capabilities only when running as root and the current set can be
    // read. For any other user, permissions already bind, and lowered_ stays false.
    PermissionsBind()
    {
        if (geteuid() != 0 || syscall(SYS_capget, &header_, saved_) != 0)
            return;
        // Both data words are copied. The second word covers capabilities 32 to 63 and is passed
        // back unchanged.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // Only the effective set is cleared; the permitted set keeps both capabilities, which is
        // what lets the destructor raise them again.
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        // lowered_ records whether capset succeeded, so the destructor restores only a change that
        // was really made.
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionsBind()
    {
        // Restores the effective set that capget read in the constructor.
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }
    // Copies are forbidden because two objects would each restore the same saved state.
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
    // Pid 0 means the calling thread. Version 3 needs the two-word data arrays below.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

void setMode(const QString& path, mode_t mode)
{
    // Failure of this ASSERT ends only setMode, not the calling test.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// True when a folder without permissions really cannot be listed here.
bool permissionsCanBind(const QString& scratch)
{
    QDir().mkpath(scratch);
    writeBytes(scratch + QStringLiteral("/probe"), "x");
    // Mode 0 denies listing to anyone whose permissions are enforced.
    setMode(scratch, 0);
    bool bound = false;
    {
        // The bind is scoped to just the listing. An empty list shows the mode was enforced.
        PermissionsBind bind;
        bound = QDir(scratch).entryList(QDir::Files).isEmpty();
    }
    // Access is restored before removal, since removeRecursively could not enter a mode-0 folder.
    setMode(scratch, 0700);
    QDir(scratch).removeRecursively();
    return bound;
}

// Indexed by language from 0 to 4, in the same order as leftHeader.
const char* const damagedSentence[] = {
    "Los ajustes guardados estaban dañados; se conservan aparte, sin borrarlos.",
    "The stored settings were damaged; they are kept aside, not deleted.",
    "Les réglages enregistrés étaient endommagés ; ils sont conservés à part, sans être effacés.",
    "Le impostazioni salvate erano danneggiate; sono conservate a parte, senza cancellarle.",
    "As definições guardadas estavam danificadas; foram guardadas à parte, sem serem apagadas.",
};

// Every line of a five-language text is there when the language is not known; only its own
// line otherwise.
void inLanguage(const QString& text, const char* const (&lines)[5], std::optional<int> language)
{
    // With a known language, only that language's line may appear. For example, language 2 needs
    // lines[2] and forbids 0, 1, 3 and 4. With no language, all five lines must appear.
    for (int each = 0; each < 5; ++each)
        EXPECT_EQ(text.contains(QString::fromUtf8(lines[each])), !language || *language == each)
            << "language " << each << " in: " << text.toStdString();
}

// Which folder a case breaks before the run.
enum class Fault { KeepFolderReadOnly, KeepFolderIsAFile, NotesFolderUnreadable, NotesFolderReadOnly, AgendaFolderReadOnly };

struct LeftCase {
    const char* name;
    Fault fault;
    // The Idioma value stored before the run, as text.
    const char* idioma;
    // The answer queued for the notes question.
    core::MessageAnswer answer;
    std::optional<int> language; // of the final box; nothing: all five
    const char* sentence;        // what is said of what was left, in that language (English for all five)
    // Whether both notes are looked for in the notes folder (true) or in the keep folder (false).
    bool notesStayInTheNotesFolder;
    // Whether the final box must list the note names, comma separated.
    bool namesListed;
};

// Idioma "7" asks nothing, so the final box must hold every language's header; the English
// sentence stands for the whole text. In the agenda case the notes reach the keep folder, and the
// box names the agenda folder.
const LeftCase leftCases[] = {
    {"KeepFolderNotWritable", Fault::KeepFolderReadOnly, "2", core::MessageAnswer::No, 2,
     "Ces notes n'ont pas pu être déplacées dans le dossier des notes conservées", true, true},
    {"KeepFolderIsAFile", Fault::KeepFolderIsAFile, "4", core::MessageAnswer::No, 4,
     "Não foi possível mover estas notas para a pasta das notas guardadas", true, true},
    {"NoQuestionLanguageAndKeepFolderIsAFile", Fault::KeepFolderIsAFile, "7", core::MessageAnswer::No, std::nullopt,
     "These notes could not be moved to the folder of kept notes", true, true},
    {"NotesFolderUnreadable", Fault::NotesFolderUnreadable, "3", core::MessageAnswer::No, 3,
     "Non è stato possibile leggere la cartella delle note; è stata lasciata com'era:", true, false},
    {"NotesCannotBeDeleted", Fault::NotesFolderReadOnly, "0", core::MessageAnswer::Yes, 0,
     "Estas notas no se pudieron borrar y siguen en la carpeta de notas:", true, true},
    {"NotesCannotLeaveTheirFolder", Fault::NotesFolderReadOnly, "1", core::MessageAnswer::No, 1,
     "These notes could not be moved to the folder of kept notes", true, true},
    {"AgendaCannotBeDeleted", Fault::AgendaFolderReadOnly, "1", core::MessageAnswer::No, 1,
     "These folders could not be removed:", false, false},
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const LeftCase& c, std::ostream* out) { *out << c.name; }

class UninstallLeftoverTest : public UninstallTest, public testing::WithParamInterface<LeftCase> {};

} // namespace

TEST_P(UninstallLeftoverTest, WhatCannotBeRemovedStaysAndTheUserIsToldWhereInTheirLanguage)
{
    const LeftCase& c = GetParam();
    withData();
    settings.write(QStringLiteral("Idioma"), QString::fromLatin1(c.idioma));
    settings.write(QStringLiteral("Dias"), QStringLiteral("1"));
    settings.writeSetting(core::RootKey::CurrentUser, core::netOpenKey + u'\\', QStringLiteral("0Net"), QStringLiteral("x"));
    settings.writeSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Varen Calendar"),
                          QStringLiteral("/usr/bin/varen"));
    dialogs.answers << c.answer;

    QString restricted; // a folder whose permissions the case takes away
    // The folder the final box must name. Only the agenda case changes it.
    QString expectedFolder = paths.notesFolder;
    switch (c.fault) {
    case Fault::KeepFolderReadOnly: restricted = paths.keepFolder; break;
    // A file at the keep folder's path, without its separator, stops the folder from being made.
    // No permission change is needed for this case.
    case Fault::KeepFolderIsAFile: writeBytes(paths.keepFolder.chopped(1), "not a folder"); break;
    case Fault::NotesFolderUnreadable:
    case Fault::NotesFolderReadOnly: restricted = paths.notesFolder; break;
    case Fault::AgendaFolderReadOnly: restricted = expectedFolder = paths.agendaFolder; break;
    }
    if (!restricted.isEmpty()) {
        // The probe decides whether modes bind in this environment; if they do not, the permission
        // cases are skipped, not failed.
        if (!permissionsCanBind(root.file(QStringLiteral("probe"))))
            GTEST_SKIP() << "file permissions cannot be made to bind here";
        QDir().mkpath(restricted);
        // Mode 0 makes the notes folder unlistable. Mode 0500 lets it be listed but lets no entry
        // be added or removed.
        setMode(restricted, c.fault == Fault::NotesFolderUnreadable ? 0 : 0500);
        // The bind lives only through run(), so the checks and the restore below run with full
        // access.
        PermissionsBind bind;
        run();
    } else {
        run();
    }
    // Access is restored so the checks can read the files and the temporary root can be deleted.
    if (!restricted.isEmpty())
        setMode(restricted, 0700);

    // Nothing of the user's is lost.
    const char* stays = c.notesStayInTheNotesFolder ? "notes folder" : "keep folder";
    for (const auto& [name, text] : {std::pair{"20030101.dat", "new year"}, std::pair{"20031225.dat", "christmas"}})
        EXPECT_EQ(readBytes(c.notesStayInTheNotesFolder ? note(name) : kept(name)), QByteArray(text))
            << name << " in the " << stays;
    if (c.fault == Fault::AgendaFolderReadOnly) {
        EXPECT_EQ(readBytes(paths.agendaFolder + QStringLiteral("20031225.dat")), QByteArray("[00]x"));
    }

    // The question came in the stored language, unless the notes folder could not even be read.
    const bool asks = c.fault != Fault::NotesFolderUnreadable && c.language;
    EXPECT_EQ(askedAboutNotes(), asks);
    if (asks) {
        EXPECT_EQ(dialogs.shown.first().text, uninstall::notesQuestion(*c.language));
    }

    // The final box says what was left and where.
    ASSERT_FALSE(dialogs.shown.isEmpty());
    const test::ShownMessage& last = dialogs.shown.last();
    EXPECT_EQ(last.title, QStringLiteral("Varen's Calendar"));
    EXPECT_NE(last.text, QStringLiteral("Ok"));
    inLanguage(last.text, leftHeader, c.language);
    EXPECT_TRUE(last.text.contains(QString::fromUtf8(c.sentence))) << last.text.toStdString();
    EXPECT_TRUE(last.text.contains(QDir::toNativeSeparators(expectedFolder))) << last.text.toStdString();
    // The data root must appear either followed by a newline or at the very end of the text.
    EXPECT_TRUE(last.text.contains(QDir::toNativeSeparators(paths.dataRoot) + u'\n') || last.text.endsWith(paths.dataRoot))
        << last.text.toStdString();
    if (c.namesListed) {
        EXPECT_TRUE(last.text.contains(QStringLiteral("20030101.dat, 20031225.dat"))) << last.text.toStdString();
    }

    // The settings keep the language the user must be told in, and nothing else.
    EXPECT_EQ(settings.read(QStringLiteral("Idioma")), QString::fromLatin1(c.idioma));
    EXPECT_EQ(settings.read(QStringLiteral("Dias")), QString());
    EXPECT_FALSE(registry.keyExists(core::RootKey::CurrentUser, core::netOpenKey));
    EXPECT_EQ(settings.readSetting(core::RootKey::LocalMachine, core::runKey, QStringLiteral("Varen Calendar")), QString());
}

// Each instance is named after its case, so a failure names the fault directly.
INSTANTIATE_TEST_SUITE_P(Faults, UninstallLeftoverTest, testing::ValuesIn(leftCases),
                         [](const testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.name); });

// The first run fails because the keep folder's path is a file. After that file is removed, a
// second run must ask in the language the first run left stored, end with Ok, and remove the
// settings.
TEST_F(UninstallTest, ARunAfterTheFolderIsRepairedAsksInTheKeptLanguageAndEndsWithOk)
{
    withData();
    settings.write(QStringLiteral("Idioma"), QStringLiteral("3"));
    writeBytes(paths.keepFolder.chopped(1), "not a folder");
    run();
    ASSERT_TRUE(QFileInfo::exists(note("20031225.dat")));

    QFile::remove(paths.keepFolder.chopped(1));
    dialogs.shown.clear();
    run();
    // Only two boxes appear: the question and the final Ok.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown.first().text, uninstall::notesQuestion(3));
    endsWithOk();
    EXPECT_EQ(readBytes(kept("20031225.dat")), QByteArray("christmas"));
    EXPECT_FALSE(QFileInfo::exists(paths.dataRoot));
    EXPECT_FALSE(registry.keyExists(core::RootKey::CurrentUser, QStringLiteral("Software\\Dorvanel")));
}

namespace {

struct DamagedCase {
    const char* name;
    core::RootKey root;
    QByteArray text;
    // Nothing here means every language must be used.
    std::optional<int> language; // the user's language as it can still be known
};

// A settings export cut off in the middle of its last value. Its Idioma line, "2", is complete
// before the cut.
const QByteArray tornSettings
    = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"
      "\"Dias\"=\"1\"\r\n\"Idioma\"=\"2\"\r\n\"FotoFondo\"=\"/home/me/pic";

// In the machine case the current-user hive stays whole and holds Idioma "4", which is why
// language 4 is still known. Replacing "2" with "7" gives a language outside the five, so no
// language is known.
const DamagedCase damagedCases[] = {
    {"TornWithTheLanguageStillThere", core::RootKey::CurrentUser, tornSettings, 2},
    {"Empty", core::RootKey::CurrentUser, "", std::nullopt},
    {"Garbage", core::RootKey::CurrentUser, QByteArrayLiteral("\x00\x01\xff garbage \"Idioma\"=\"2\""), std::nullopt},
    {"LanguageUnderAnotherKey", core::RootKey::CurrentUser,
     "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Other]\r\n\"Idioma\"=\"3\"\r\n\"x\"=\"", std::nullopt},
    {"LanguageOutsideTheFive", core::RootKey::CurrentUser, QByteArray(tornSettings).replace("\"2\"", "\"7\""), std::nullopt},
    {"MachineHive", core::RootKey::LocalMachine, "not a hive", 4},
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class UninstallDamagedHiveTest : public UninstallTest, public testing::WithParamInterface<DamagedCase> {};

} // namespace

TEST_P(UninstallDamagedHiveTest, IsReportedKeptAsideAndTheQuestionComesInTheLanguageIfItCanBeKnown)
{
    const DamagedCase& c = GetParam();
    withData();
    if (c.root == core::RootKey::LocalMachine)
        settings.write(QStringLiteral("Idioma"), QStringLiteral("4"));
    writeBytes(registry.hiveFile(c.root), c.text);
    // Ok is queued for the report of the damaged hive and No for the notes question, in that
    // order.
    dialogs.answers << core::MessageAnswer::Ok << core::MessageAnswer::No;
    run();

    // The damaged hive is kept aside, byte for byte.
    const QString hiveName = QFileInfo(registry.hiveFile(c.root)).fileName();
    const QStringList copies = QDir(registry.folder()).entryList({hiveName + QStringLiteral(".damaged-*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = QDir(registry.folder()).filePath(copies.first());
    EXPECT_EQ(readBytes(copy), c.text);

    // Three boxes are expected: the report, the question and the final box.
    ASSERT_EQ(dialogs.shown.size(), 3);
    const test::ShownMessage& report = dialogs.shown[0];
    EXPECT_EQ(report.icon, core::MessageIcon::Exclamation);
    inLanguage(report.text, damagedSentence, c.language);
    EXPECT_TRUE(report.text.contains(QDir::toNativeSeparators(copy))) << report.text.toStdString();

    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Uninstall"));
    // Without a known language, the question comes in every language at once.
    EXPECT_EQ(dialogs.shown[1].text,
              c.language ? uninstall::notesQuestion(*c.language) : uninstall::notesQuestionInEveryLanguage());
    EXPECT_EQ(readBytes(kept("20031225.dat")), QByteArray("christmas"));

    // The final box points at the copy; the rest went.
    inLanguage(dialogs.shown[2].text, leftHeader, c.language);
    // The final box ends with the path of the copy, on a line of its own.
    EXPECT_TRUE(dialogs.shown[2].text.endsWith(u'\n' + QDir::toNativeSeparators(copy))) << dialogs.shown[2].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(paths.dataRoot));
    EXPECT_FALSE(registry.keyExists(core::RootKey::CurrentUser, QStringLiteral("Software\\Dorvanel")));
}

INSTANTIATE_TEST_SUITE_P(Hives, UninstallDamagedHiveTest, testing::ValuesIn(damagedCases),
                         [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// A folder stands where the hive file should be, so the hive cannot be read at all. Nothing is
// copied aside, no report is shown, and no language can be known.
TEST_F(UninstallTest, AnUnreadableHiveIsLeftAndEverythingIsSaidInTheFiveLanguages)
{
    withData();
    QDir().mkpath(registry.hiveFile(core::RootKey::CurrentUser)); // a folder in the hive's place
    run();
    // Only two boxes appear, since there is no report box for a copy.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown.first().text, uninstall::notesQuestionInEveryLanguage());
    EXPECT_EQ(readBytes(kept("20031225.dat")), QByteArray("christmas"));
    const QString last = dialogs.shown.last().text;
    inLanguage(last, leftHeader, std::nullopt);
    EXPECT_TRUE(last.contains(QStringLiteral("The settings could not be read; they were left in:")));
    EXPECT_TRUE(last.endsWith(u'\n' + QDir::toNativeSeparators(registry.hiveFile(core::RootKey::CurrentUser))));
    // The folder in the hive's place is left as it was.
    EXPECT_TRUE(QFileInfo(registry.hiveFile(core::RootKey::CurrentUser)).isDir());
}

TEST(UninstallQuestion, InEveryLanguageTheYesParagraphsComeFirstThenTheNoParagraphs)
{
    const QString question = uninstall::notesQuestionInEveryLanguage();
    // The text must split into exactly two paragraphs at the blank line.
    const QStringList paragraphs = question.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_EQ(paragraphs[0],
              QString::fromUtf8("Si desea eliminar todas la notas haga clic en SI\r\n"
                                "If you want to eliminate all the notes, press YES\r\n"
                                "Si vous voulez éliminer toutes les notes, opprimez OUI\r\n"
                                "Se Lei vuole eliminare tutte le note, opprima Sì\r\n"
                                "Se você quer eliminar todas as notas, oprima SIM"));
    // The second paragraph holds one No line per language, in the order 0 to 4.
    const QStringList no = paragraphs[1].split(QStringLiteral("\r\n"));
    ASSERT_EQ(no.size(), 5);
    for (int language = 0; language < 5; ++language)
        EXPECT_TRUE(uninstall::notesQuestion(language).endsWith(QStringLiteral("\r\n\r\n") + no[language])) << language;
}

TEST(UninstallQuestion, TheLanguageIsReadFromADamagedHiveOnlyWhereItIsPlain)
{
    // The exact settings section. Only an Idioma value under it counts, not one under another key
    // or a child key.
    const QByteArray section = "[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n";
    // The value is found despite leading text, a lower-case header and spaces around the equals
    // sign. When the section repeats, the later value wins, and trailing bytes do not stop the
    // read. Values outside 0 to 4, a cut-off value, a dword value, a value under no section, and
    // empty text all give nothing.
    const std::pair<QByteArray, std::optional<QString>> cases[] = {
        {"REGEDIT4\r\n" + section + "\"Idioma\"=\"3\"\r\n\"Dias\"=\"1", QStringLiteral("3")},
        {"garbage\n" + section.toLower() + "  \"idioma\" = \"0\"  \n[HKEY_CURRENT_USER\\Software\\Other]\n\"Idioma\"=\"4\"",
         QStringLiteral("0")},
        {section + "\"Idioma\"=\"1\"\r\n" + section + "\"Idioma\"=\"2\"\r\n\xff\xfe",
         QStringLiteral("2")}, // the last one, as a reader keeps it
        {section + "\"Idioma\"=\"5\"", std::nullopt},
        {section + "\"Idioma\"=\"1", std::nullopt}, // cut in the middle
        {section + "\"Idioma\"=dword:00000001", std::nullopt},
        {"\"Idioma\"=\"1\"\r\n", std::nullopt}, // under no key
        {section.chopped(3) + "\\Child]\r\n\"Idioma\"=\"1\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(uninstall::languageInDamagedHive(text), expected) << text.toStdString();
}
