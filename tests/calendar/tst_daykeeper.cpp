// SPDX-License-Identifier: GPL-3.0-or-later
// The open day's keeping on the real month grid and day pages, without the main window around
// them: what cannot be read exactly is never written back, and what cannot be stored is never
// dropped without the user's word.
#include "calendar/agendafile.h"
#include "calendar/agendapage.h"
#include "calendar/daycell.h"
#include "calendar/daykeeper.h"
#include "calendar/monthgrid.h"
#include "calendar/notefile.h"
#include "calendar/notepage.h"
#include "core/notebox.h"
#include "i18n/captiontable.h"
#include "i18n/translations.h"
#include "platform/rescuefile.h"

#include "../support/testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace varen;

namespace {

// The grid and both pages in a plain widget, today (13 December 2026) open.
struct KeeperFixture : test::TestEnvironment {
    QWidget host;
    calendar::MonthGrid* grid = nullptr;
    calendar::NotePage* notes = nullptr;
    calendar::AgendaPage* agenda = nullptr;
    // keeper is declared after host, so it is destroyed first, while the grid and pages it refers
    // to still exist as host's children.
    std::unique_ptr<calendar::DayKeeper> keeper;

    // Files must be written before open, because opening today loads that day's note and agenda.
    KeeperFixture& open()
    {
        i18n::setCurrentLanguage(i18n::Language::Spanish);
        grid = new calendar::MonthGrid(environment, &host);
        notes = new calendar::NotePage(&host);
        // Both pages share one rectangle, as pages behind tabs would.
        notes->setGeometry(0, 300, 280, 90);
        agenda = new calendar::AgendaPage(&host);
        agenda->setGeometry(0, 300, 280, 90);
        keeper = std::make_unique<calendar::DayKeeper>(environment, *grid, *notes, *agenda, &host, [] { return true; });
        grid->fillLists(i18n::monthNames(i18n::Language::Spanish));
        grid->setMondayFirst();
        host.show();
        // goToToday opens 13 December 2026, the day every test here treats as today.
        grid->goToToday();
        return *this;
    }
    core::NoteBox* note() const { return notes->noteBox(); }
    QLineEdit* slot(int k) const { return agenda->findChild<QLineEdit*>(QStringLiteral("Text15(%1)").arg(k)); }
    // Day d's cell is at firstDayColumn() + d − 2. For day 12 with a first column of 3, that is
    // cell 13.
    void openDay(int day) const { QTest::mouseClick(grid->cell(grid->firstDayColumn() + day - 2), Qt::LeftButton); }
    bool marked(int day) const
    {
        const QFont font = grid->cell(grid->firstDayColumn() + day - 2)->font();
        // A day counts as marked, meaning it has a note, when its cell's font is both bold and
        // underlined.
        return font.bold() && font.underline();
    }
    QString noteFile(const char* key) const { return paths.notesFolder + QString::fromLatin1(key) + QStringLiteral(".dat"); }
    QString agendaFile(const char* key) const { return paths.agendaFolder + QString::fromLatin1(key) + QStringLiteral(".dat"); }
    // The notes folder replaced by a file: no note can be written (nor deleted) there any more.
    void breakNotesFolder() const
    {
        QDir(paths.notesFolder).removeRecursively();
        test::writeBytes(paths.dataRoot + QStringLiteral("dorvnota"), "not a folder");
    }
    void repairNotesFolder() const
    {
        // The fixture's counterpart to breakNotesFolder: the file is removed and the real folder
        // made again.
        QFile::remove(paths.dataRoot + QStringLiteral("dorvnota"));
        QDir().mkpath(paths.notesFolder);
    }
};

// A disk that takes no file larger than a few bytes, for the life of the object: the process's
// file-size limit, with the signal that comes with it ignored so that the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered and the hard limit stays as it was, so the destructor can
        // raise the soft limit back.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored first and then the handler, so no oversized write can meet the default
    // signal action.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and handler a second time, with values that may be stale by
    // then.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

// Puts the UTF-8 byte-order mark in front of the given bytes.
QByteArray bom(const QByteArray& bytes) { return QByteArray("\xEF\xBB\xBF") + bytes; }

} // namespace

class DayKeeperTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aNoteThatCannotBeReadExactlyIsShownReadOnlyAndNeverWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<QString>("shown");
        // Invalid bytes are shown as replacement characters. A folder, or a file one byte over
        // largestNoteFileBytes, shows as an empty note.
        QTest::newRow("invalid UTF-8 behind a byte-order mark")
            << bom("caf\xC3(\xFF end") << false << QStringLiteral("caf\uFFFD(\uFFFD end");
        QTest::newRow("a folder in the note's place") << QByteArray() << true << QString();
        QTest::newRow("far too large") << QByteArray(calendar::largestNoteFileBytes + 1, 'x') << false << QString();
    }
    void aNoteThatCannotBeReadExactlyIsShownReadOnlyAndNeverWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asFolder);
        QFETCH(QString, shown);
        KeeperFixture f;
        if (asFolder)
            QDir().mkpath(f.noteFile("20261212"));
        else
            test::writeBytes(f.noteFile("20261212"), bytes);
        f.open();
        f.openDay(12);
        QVERIFY(f.note()->isReadOnly());
        QCOMPARE(f.note()->toPlainText(), shown);
        // Exactly one message is shown, and it names the file concerned.
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown.first().text.contains(QStringLiteral("20261212.dat")));

        // Typing, selecting all and deleting, a minute tick and leaving the day would each store a
        // changed note. On a read-only note none of them may write, so the folder or the original
        // bytes survive unchanged.
        QTest::keyClicks(f.note(), QStringLiteral("typed"));
        f.note()->selectAll();
        QTest::keyClick(f.note(), Qt::Key_Delete);
        f.keeper->minuteTick();
        f.openDay(14);
        // mayLeaveDay returns true because nothing unstored is pending.
        QVERIFY(f.keeper->mayLeaveDay());
        QCOMPARE(QFileInfo(f.noteFile("20261212")).isDir(), asFolder);
        if (!asFolder)
            QCOMPARE(test::readBytes(f.noteFile("20261212")), bytes);
        f.openDay(14);
        QVERIFY(!f.note()->isReadOnly()); // the next day's own note is editable again
    }

    void anAgendaThatCannotBeTakenApartIsShownReadOnlyAndKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("shown");
        // Each row gives the text the reader still displays in one slot. A slot longer than
        // agendaSlotLimit is cut to the limit, and a file over largestAgendaFileBytes shows
        // nothing.
        QTest::newRow("text before the first marker") << QByteArray("note[00]six") << 0 << QStringLiteral("six");
        QTest::newRow("slots out of order") << QByteArray("[01]half past[00]six") << 0 << QStringLiteral("six");
        QTest::newRow("an equals sign in a slot") << QByteArray("[00]a=b") << 0 << QStringLiteral("a=b");
        QTest::newRow("a bracket in a slot") << QByteArray("[03]see [x]") << 3 << QStringLiteral("see [x]");
        QTest::newRow("a line break in a slot") << QByteArray("[02]one\r\ntwo") << 2 << QStringLiteral("one\r\ntwo");
        QTest::newRow("a slot longer than its box")
            << "[04]" + QByteArray(calendar::agendaSlotLimit + 1, 'y') << 4 << QString(calendar::agendaSlotLimit, u'y');
        QTest::newRow("megabytes without a marker") << QByteArray(calendar::largestAgendaFileBytes + 1, 'z') << 0 << QString();
        QTest::newRow("invalid UTF-8") << bom("[00]\xFF\xFE") << 0 << QStringLiteral("\uFFFD\uFFFD");
    }
    void anAgendaThatCannotBeTakenApartIsShownReadOnlyAndKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, slot);
        QFETCH(QString, shown);
        KeeperFixture f;
        test::writeBytes(f.agendaFile("20261212"), bytes);
        f.open();
        f.openDay(12);
        // The whole agenda is read-only, and exactly one message is shown.
        QVERIFY(f.agenda->isReadOnly());
        QCOMPARE(f.slot(slot)->text(), shown);
        QCOMPARE(f.dialogs.shown.size(), 1);
        // Text typed into slot 10 must not reach the file: after leaving, its bytes are exactly as
        // written.
        QTest::keyClicks(f.slot(10), QStringLiteral("typed"));
        f.openDay(14);
        QVERIFY(f.keeper->mayLeaveDay());
        QCOMPARE(test::readBytes(f.agendaFile("20261212")), bytes);
        QVERIFY(!f.agenda->isReadOnly());
    }

    void anAgendaTheReaderTakesApartWholeStaysEditable()
    {
        KeeperFixture f;
        // Missing markers between [00], [05] and [35] are allowed, and a slot's spaces are kept on
        // reading. Such a file reads whole, so it stays editable and no message is shown.
        test::writeBytes(f.agendaFile("20261212"), "[00]six[05][35]  late  ");
        f.open();
        f.openDay(12);
        QVERIFY(!f.agenda->isReadOnly());
        QVERIFY(f.dialogs.shown.isEmpty());
        QCOMPARE(f.slot(35)->text(), QStringLiteral("  late  "));
    }

    // Leaving a day whose note cannot be stored: the user decides, and nothing goes unasked.
    void aNoteThatCannotBeStoredHoldsTheDayUntilTheUserDecides_data()
    {
        QTest::addColumn<int>("how"); // 0 another day, 1 the next month, 2 the end
        QTest::newRow("another day") << 0;
        QTest::newRow("the next month") << 1;
        QTest::newRow("the end") << 2;
    }
    void aNoteThatCannotBeStoredHoldsTheDayUntilTheUserDecides()
    {
        QFETCH(int, how);
        KeeperFixture f;
        f.open();
        QTest::keyClicks(f.note(), QStringLiteral("precious"));
        // The folder is broken after typing, so the note is dirty and its write will fail.
        f.breakNotesFolder();
        // For "the end", mayLeaveDay's result says whether closing may go on. For the other two
        // cases, the outcome is read from the open day afterwards.
        auto leave = [&] {
            if (how == 0)
                f.openDay(14);
            else if (how == 1)
                QTest::mouseClick(f.grid->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
            return how == 2 ? f.keeper->mayLeaveDay() : true;
        };

        // Stay: nothing changes and the text is still there, modified.
        f.dialogs.answers = {core::MessageAnswer::Cancel};
        const bool left = leave();
        QVERIFY(!left || how != 2);
        QCOMPARE(f.keeper->openDay().selectedDate, QStringLiteral("20261213"));
        QCOMPARE(f.grid->displayedMonth(), 12);
        QVERIFY(f.notes->dayOpen());
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("precious"));
        QVERIFY(f.keeper->openDay().noteDirty);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown.last().buttons, core::MessageButtons::YesNoCancel);

        // Try again: asked again at each failure, until the folder is back.
        f.dialogs.answers = {core::MessageAnswer::Yes, core::MessageAnswer::Cancel};
        f.dialogs.shown.clear();
        QVERIFY(!leave() || how != 2);
        QCOMPARE(f.dialogs.shown.size(), 2);
        QVERIFY(f.keeper->openDay().noteDirty);
        // Once the folder is back, leaving stores the note without asking, and the message count
        // stays at 2.
        f.repairNotesFolder();
        QVERIFY(leave());
        QCOMPARE(f.dialogs.shown.size(), 2);
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("precious"));
        QVERIFY(!f.keeper->openDay().noteDirty);
        // Only leaving for another day changes the open date. A month change or the end leaves the
        // 13th open, now stored.
        QCOMPARE(f.keeper->openDay().selectedDate, how == 0 ? QStringLiteral("20261214") : QStringLiteral("20261213"));
    }

    void discardingKeepsTheStoredNoteAsItWas()
    {
        KeeperFixture f;
        test::writeBytes(f.noteFile("20261213"), "stored");
        f.open();
        QTest::keyClicks(f.note(), QStringLiteral("typed "));
        {
            // The braces lift the limit before the checks, so reading the file afterwards works.
            // No discards the change; the file still holding "stored" shows that the failed write
            // left the old bytes alone.
            const FileSizeLimit diskAlmostFull(8); // "typed stored" no longer fits
            f.dialogs.answers = {core::MessageAnswer::No};
            f.openDay(14);
        }
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.keeper->openDay().selectedDate, QStringLiteral("20261214"));
        QVERIFY(!f.keeper->openDay().noteDirty);
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("stored"));
    }

    void aForcedEndWritesWhatCannotBeStoredToARescueCopy()
    {
        KeeperFixture f;
        f.open();
        QTest::keyClicks(f.note(), QStringLiteral("precious words"));
        f.breakNotesFolder();
        // At a forced end nobody can be asked, so the unstored text goes to an unsaved-*.txt copy
        // in the data root that group and others cannot read.
        f.keeper->keepAtForcedEnd();
        const QStringList rescued = QDir(f.paths.dataRoot).entryList({QStringLiteral("unsaved-*.txt")});
        QCOMPARE(rescued.size(), 1);
        QVERIFY(test::readBytes(f.paths.dataRoot + rescued.first()).contains("precious words"));
        QCOMPARE(QFileInfo(f.paths.dataRoot + rescued.first()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFileDevice::Permissions{});
        QVERIFY(f.dialogs.shown.isEmpty()); // nobody to ask
    }

    void aRescueCopyIsNeverWrittenThroughAPlantedLink()
    {
        // Another user plants a link where a rescue copy would go: what it points to stays whole,
        // and the copy goes to a new file of the user's own.
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral(".bashrc"));
        test::writeBytes(victim, "the user's own file");
        const QString folder = platform::privateTemporaryFolder();
        QVERIFY(!folder.isEmpty());
        const QString planted = folder + QStringLiteral("unsaved-test.txt");
        QFile::remove(planted);
        // The link is made at exactly the name the copy asks for, before the write.
        QVERIFY(QFile::link(victim, planted));
        const QString written = platform::writeNewPrivateFile(folder, QStringLiteral("unsaved-test.txt"), "rescued");
        QFile::remove(planted);
        QCOMPARE(test::readBytes(victim), QByteArray("the user's own file"));
        QVERIFY(!written.isEmpty());
        // The victim keeps its bytes, and the copy is readable at the returned path after the
        // planted name was removed, so it was written to a new file.
        QCOMPARE(test::readBytes(written), QByteArray("rescued"));
        // Only owner read and write bits may be set on the copy.
        QCOMPARE(QFileInfo(written).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::Permissions{});
        QFile::remove(written);

        // A link in the place of the private folder itself is no folder of ours.
        QTemporaryDir tempHome;
        const QByteArray previousTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tempHome.path()));
        // The private folder is looked for as varen-<effective user id> under TMPDIR. A link in
        // that place makes privateTemporaryFolder return an empty path instead of using the link.
        QVERIFY(QFile::link(elsewhere.path(), tempHome.filePath(QStringLiteral("varen-%1").arg(::geteuid()))));
        QVERIFY(platform::privateTemporaryFolder().isEmpty());
        qputenv("TMPDIR", previousTemp);
    }

    void typingOverASelectionKeepsTheNoteWithinItsLimit_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a letter over one letter") << 1 << int(Qt::Key_A) << true;
        QTest::newRow("Enter over one letter") << 1 << int(Qt::Key_Return) << false;
        QTest::newRow("Enter over two letters") << 2 << int(Qt::Key_Return) << true;
        QTest::newRow("a letter with nothing selected") << 0 << int(Qt::Key_A) << false;
    }
    void typingOverASelectionKeepsTheNoteWithinItsLimit()
    {
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(bool, accepted);
        KeeperFixture f;
        // The note starts full, at exactly noteCharacterLimit characters.
        test::writeBytes(f.noteFile("20261213"), QByteArray(calendar::noteCharacterLimit, 'n'));
        f.open();
        QTextCursor caret = f.note()->textCursor();
        caret.setPosition(100);
        // The selection covers `selected` characters from position 100. A letter replacing one
        // letter keeps the length. Enter counts as two, so over one letter it adds one and is
        // refused, while over two it fits. A letter with no selection adds one and is refused.
        caret.setPosition(100 + selected, QTextCursor::KeepAnchor);
        f.note()->setTextCursor(caret);
        QTest::keyClick(f.note(), Qt::Key(key), Qt::NoModifier);
        // The length that counts each break as two never passes the limit, whether the key was
        // taken or refused.
        QCOMPARE(f.note()->storedLength() <= calendar::noteCharacterLimit, true);
        QCOMPARE(f.keeper->openDay().noteDirty, accepted);
        QCOMPARE(f.dialogs.shown.isEmpty(), accepted); // the limit's message when refused
        f.keeper->keepOpenNote();
        // Storing and reading back gives exactly the box's text, so keeping to the limit while
        // typing means nothing is cut on saving.
        QCOMPARE(calendar::readNote(f.noteFile("20261213")), f.note()->toPlainText()); // nothing cut on saving
    }

    void anEmptiedNoteIsDeletedAndItsDayUnmarked_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("byTimer");
        QTest::newRow("spaces, another day") << QStringLiteral("   ") << false;
        QTest::newRow("nothing, another day") << QString() << false;
        QTest::newRow("spaces, the minute timer") << QStringLiteral("  ") << true;
        QTest::newRow("nothing, the minute timer") << QString() << true;
    }
    void anEmptiedNoteIsDeletedAndItsDayUnmarked()
    {
        QFETCH(QString, left);
        QFETCH(bool, byTimer);
        KeeperFixture f;
        test::writeBytes(f.noteFile("20261212"), "old");
        f.open();
        f.openDay(12);
        QVERIFY(f.marked(12));
        f.note()->selectAll();
        QTest::keyClick(f.note(), Qt::Key_Delete);
        // Everything is deleted and then nothing or only spaces typed. Leaving the day or a minute
        // tick each store the note, and a text of only spaces counts as empty, so the file is
        // deleted and the day unmarked.
        QTest::keyClicks(f.note(), left);
        if (byTimer)
            f.keeper->minuteTick();
        else
            f.openDay(14);
        QVERIFY(!QFileInfo::exists(f.noteFile("20261212")));
        QVERIFY(!f.marked(12));
    }
};

QTEST_MAIN(DayKeeperTest)
#include "tst_daykeeper.moc"
