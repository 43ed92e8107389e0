// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <functional>

using namespace varen;
using Fixture = test::MainWindowFixture;

// Each test builds its own Fixture, whose today is 13 December 2026; after load() that day is
// open. Note files are named by their yyyyMMdd key, and openDay takes a day number within the
// month shown, December 2026.
class DayNotesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedTextIsStoredWhenAnotherDayOpens()
    {
        Fixture f;
        f.load();
        QVERIFY(f.note()->isVisible()); // today is open after the start
        // The leading spaces here and the trailing ones typed below are dropped when the note is
        // stored. The Return is written as CR LF, so the file holds "first line\r\nA\xf1o nuevo".
        QTest::keyClicks(f.note(), QStringLiteral("  first line"));
        QTest::keyClick(f.note(), Qt::Key_Return);
        Fixture::type(f.note(), QStringLiteral("Año nuevo  "));
        // Leaving the 13th is what stores its note. No save is called directly.
        f.openDay(14);
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("first line\r\nA\xf1o nuevo"));
        QVERIFY(f.marked(13));
        QVERIFY(!QFileInfo::exists(f.noteFile("20261214"))); // opening a day creates nothing
        QVERIFY(f.note()->toPlainText().isEmpty());
        // With no note on the 14th, both the mnuBorrar action and toolbar button 3 are disabled.
        // Both are enabled again once a day that has a note is open.
        QVERIFY(!f.action("mnuBorrar")->isEnabled());
        QVERIFY(!f.window->toolbarButton(3)->isEnabled());

        f.openDay(13);
        // The CR LF on disk comes back as a single \n in the box, and the trimmed text is what is
        // shown.
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("first line\nAño nuevo"));
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261213"));
        QCOMPARE(f.window->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("13/12/2026"));
        // A freshly loaded note is not dirty, so reopening a day does not rewrite its file.
        QVERIFY(!f.window->openDay().noteDirty);
        QVERIFY(f.action("mnuBorrar")->isEnabled());
    }

    void charactersATextBoxWouldTurnAreStoredAsRead()
    {
        // A no-break space; a UTF-8 note without its mark, read as the code page ("à" and "Р" end
        // in the byte of a no-break space); a line separator in a UTF-8 note.
        const std::pair<const char*, QByteArray> notes[] = {
            {"20261201",
             QByteArray("a\xA0"
                        "b and 5\xA0km")},
            {"20261202", QByteArray("d\xC3\xA0 \xD0\xA0")},
            {"20261203", QByteArray("\xEF\xBB\xBFx\xE2\x80\xA8y")},
        };
        Fixture f;
        // The files are written before load() so the first drawing of the month already sees them.
        for (const auto& [key, bytes] : notes)
            test::writeBytes(f.noteFile(key), bytes);
        f.load();
        for (const auto& [key, bytes] : notes) {
            // The key's last two digits give the day, e.g. "20261202" gives 2.
            f.openDay(QString::fromLatin1(key).right(2).toInt());
            f.note()->moveCursor(QTextCursor::End);
            // Typing Z and erasing it marks the note dirty without changing its text. The store on
            // leaving must then write back exactly the bytes that were read.
            QTest::keyClick(f.note(), Qt::Key_Z);
            QTest::keyClick(f.note(), Qt::Key_Backspace);
            QVERIFY(f.window->openDay().noteDirty);
            f.openDay(20); // leaving the day stores its note
            QCOMPARE(test::readBytes(f.noteFile(key)), bytes);
        }
    }

    void anEmptyCellChangesNothing()
    {
        Fixture f;
        f.load();
        QTest::keyClicks(f.note(), QStringLiteral("kept"));
        // Cell 0 holds no day, because December 2026 starts on a Tuesday. A click there must
        // neither close the open day nor touch its text.
        QTest::mouseClick(f.grid()->cell(0), Qt::LeftButton); // before the 1st of December 2026
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261213"));
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("kept"));
    }

    void anEmptiedNoteIsDeletedAndItsDayUnmarked()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261210"), "old text");
        f.load();
        f.openDay(10);
        QVERIFY(f.marked(10));
        // Emptying the box and leaving the day removes the file rather than writing an empty one,
        // and the day loses its mark.
        f.note()->selectAll();
        QTest::keyClick(f.note(), Qt::Key_Delete);
        f.openDay(11);
        QVERIFY(!QFileInfo::exists(f.noteFile("20261210")));
        QVERIFY(!f.marked(10));
    }

    void theMinuteTimerSavesAndDeletesAnEmptiedNote()
    {
        Fixture f;
        f.load();
        QTest::keyClicks(f.note(), QStringLiteral("draft"));
        // Calling the timer's tick by hand stands in for a minute passing. It stores a dirty note
        // and clears the dirty flag.
        f.window->dayKeeper().minuteTick();
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("draft"));
        QVERIFY(!f.window->openDay().noteDirty);
        f.note()->selectAll();
        QTest::keyClick(f.note(), Qt::Key_Backspace);
        // An emptied note is handled on the tick the same way as on leaving: its file is deleted
        // and the day unmarked.
        f.window->dayKeeper().minuteTick();
        QVERIFY(!QFileInfo::exists(f.noteFile("20261213")));
        QVERIFY(!f.marked(13));
    }

    void changingTheMonthSavesTheOpenDaysNote()
    {
        Fixture f;
        f.load();
        QTest::keyClicks(f.note(), QStringLiteral("before the change"));
        // Command10 steps to the next month. The open day's note is stored first, then the note
        // box is hidden and the Text2 hint is shown in its place.
        QTest::mouseClick(f.window->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("before the change"));
        QVERIFY(!f.note()->isVisible());
        const auto* hint = f.window->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->font().pointSize(), 18); // the hint's large type, taken as it first shows
    }

    // A termination signal is covered end to end, against the real program.
    void everyWayOfEndingKeepsTheNote()
    {
        // Four ways of closing the window, each checked in a fresh Fixture. In every case the
        // typed note must be on disk and the window hidden afterwards.
        const std::pair<const char*, std::function<void(Fixture&)>> endings[] = {
            {"close box", [](Fixture& f) { f.window->close(); }},
            {"Salir", [](Fixture& f) { f.action("mnuSalir")->trigger(); }},
            {"tray menu", [](Fixture& f) { f.action("mnuexit")->trigger(); }},
            {"toolbar", [](Fixture& f) { f.window->toolbarButton(9)->trigger(); }},
        };
        for (const auto& [how, end] : endings) {
            Fixture f;
            f.load();
            QTest::keyClicks(f.note(), QStringLiteral("typed before the end"));
            end(f);
            QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("typed before the end"));
            QVERIFY2(!f.window->isVisible(), how);
        }
        // Ending with an emptied note deletes its file, just as leaving the day does.
        Fixture emptied;
        test::writeBytes(emptied.noteFile("20261213"), "to be emptied");
        emptied.load();
        emptied.note()->selectAll();
        QTest::keyClick(emptied.note(), Qt::Key_Delete);
        emptied.window->close();
        QVERIFY(!QFileInfo::exists(emptied.noteFile("20261213")));
    }

    void theDeleteButtonDeletesTheNoteAndReopensTheDay()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), "delete me");
        f.load();
        QVERIFY(f.window->toolbarButton(3)->isEnabled());
        // Toolbar button 3 deletes the note file. It then reopens the same day with an empty box
        // and clears its mark.
        f.window->toolbarButton(3)->trigger();
        QVERIFY(!QFileInfo::exists(f.noteFile("20261213")));
        QVERIFY(f.note()->isVisible());
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261213"));
        QVERIFY(!f.marked(13));
    }

    void typingPastTheLimitIsRefusedWithTheSizeMessage()
    {
        Fixture f;
        f.load();
        // With 27999 characters in place, only "y" of "yz" fits, giving 28000. The "z" is refused
        // and one message shows, with no icon.
        f.note()->setPlainText(QString(27999, u'x'));
        QTest::keyClick(f.note(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.note(), QStringLiteral("yz"));
        QCOMPARE(f.note()->storedLength(), 28000);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown.first().text, QStringLiteral("Se ha alcanzado el tamaño máximo para el cuadro de notas"));
        QCOMPARE(f.dialogs.shown.first().icon, core::MessageIcon::None);
        QTest::keyClick(f.note(), Qt::Key_Backspace);
        QCOMPARE(f.note()->storedLength(), 27999);
        // A line break is stored as CR LF and counts as two. 27999 + 2 = 28001 would pass the
        // 28000 limit, so the key is refused and a second message shows.
        QTest::keyClick(f.note(), Qt::Key_Return); // a line break counts two: it does not fit
        QCOMPARE(f.note()->storedLength(), 27999);
        QCOMPARE(f.dialogs.shown.size(), 2);
    }

    void oddNoteFilesOpenWithoutLosingText()
    {
        Fixture f;
        // A file that is not text still opens with some text shown, and it is not rewritten unless
        // edited.
        QByteArray binary("\x89PNG\r\n\x1a\n\x01\x02", 10);
        test::writeBytes(f.noteFile("20261201"), binary);
        test::writeBytes(f.noteFile("20261202"), QByteArray(30000, 'a'));
        test::writeBytes(f.noteFile("20261203"), "one\ntwo");
        f.load();

        f.openDay(1);
        QVERIFY(!f.note()->toPlainText().isEmpty());
        f.openDay(2);
        // A 30000-byte file is shown whole even though typing stops at 28000.
        QCOMPARE(f.note()->toPlainText().size(), 30000); // shown whole
        f.openDay(3);
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("one\ntwo"));
        f.openDay(4);
        // Opening other days wrote nothing: each file keeps its bytes.
        QCOMPARE(test::readBytes(f.noteFile("20261201")), binary);
        QCOMPARE(test::readBytes(f.noteFile("20261202")).size(), 30000);
        QCOMPARE(test::readBytes(f.noteFile("20261203")), QByteArray("one\ntwo"));

        // Editing a note that came longer than the limit never cuts off what it held.
        f.openDay(2);
        // Delete at the caret removes one character. The store then writes all 29999 that are
        // left, with nothing cut to the typing limit.
        QTest::keyClick(f.note(), Qt::Key_Delete);
        f.openDay(4);
        QCOMPARE(test::readBytes(f.noteFile("20261202")), QByteArray(29999, 'a'));
    }

    void aHugeFileIsNeitherOpenedNorOverwritten()
    {
        Fixture f;
        // At 3 MiB the file is refused with an exclamation message. The box stays empty and
        // read-only, so typing is ignored, the file is never overwritten, and the day keeps its
        // mark.
        const QByteArray huge(3 * 1024 * 1024, 'z');
        test::writeBytes(f.noteFile("20261210"), huge);
        f.load();
        f.openDay(10);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown.first().icon, core::MessageIcon::Exclamation);
        QVERIFY(f.note()->toPlainText().isEmpty());
        QVERIFY(f.note()->isReadOnly());
        QTest::keyClicks(f.note(), QStringLiteral("typed"));
        f.openDay(11);
        QVERIFY(!f.note()->isReadOnly());
        f.window->close();
        QCOMPARE(test::readBytes(f.noteFile("20261210")), huge);
        QVERIFY(f.marked(10));
    }

    void aNoteWhoseFileVanishedIsWrittenAgain()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), "was here");
        f.load();
        // The file is removed behind the program's back while its text is still in the box.
        QFile::remove(f.noteFile("20261213"));
        QTest::keyClicks(f.note(), QStringLiteral(" and still is"));
        f.openDay(14);
        // The caret sits at the start, so the typed text lands before "was here". Its leading
        // space is trimmed on store, leaving "and still iswas here", which is written to a new
        // file.
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("and still iswas here"));
    }

    void aNoteThatCannotBeWrittenStaysInTheBoxAndTheUserIsTold()
    {
        Fixture f;
        f.load();
        QTest::keyClicks(f.note(), QStringLiteral("precious"));
        // A plain file named dorvnota takes the notes folder's place, so every write fails. That
        // file must not be touched.
        QDir(f.paths.notesFolder).removeRecursively();
        test::writeBytes(f.paths.dataRoot + QStringLiteral("dorvnota"), "a file in the folder's place");
        f.window->dayKeeper().minuteTick();
        f.window->dayKeeper().minuteTick();
        QCOMPARE(f.dialogs.shown.size(), 2); // told at every failure
        QCOMPARE(f.dialogs.shown.first().icon, core::MessageIcon::Exclamation);
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("precious"));
        QVERIFY(f.window->openDay().noteDirty); // tried again later
        QCOMPARE(test::readBytes(f.paths.dataRoot + QStringLiteral("dorvnota")), QByteArray("a file in the folder's place"));
    }

    // What a drag does to the box before it is put back: text moved to another program is
    // removed from the note, text moved inside the note leaves its place for another.
    void aDragLeavesTheNoteAsItWasWithItsCaretScrollAndUndo()
    {
        // Each case acts on the cursor holding the selection the way a finished drag would:
        // removing it, moving it to the start, or leaving it alone.
        struct Case {
            const char* what;
            std::function<void(QTextCursor&)> drag;
        };
        const Case cases[] = {
            {"moved to another program", [](QTextCursor& selection) { selection.removeSelectedText(); }},
            {"moved within the note",
             [](QTextCursor& selection) {
                 const QString moved = selection.selectedText();
                 selection.beginEditBlock();
                 selection.removeSelectedText();
                 selection.movePosition(QTextCursor::Start);
                 selection.insertText(moved);
                 selection.endEditBlock();
             }},
            {"copied", [](QTextCursor&) {}},
        };
        for (const Case& c : cases) {
            core::NoteBox box;
            box.resize(200, 90);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QStringList lines;
            for (int i = 1; i <= 40; ++i)
                lines << QStringLiteral("line %1 of the note").arg(i);
            const QString loaded = lines.join(u'\n');
            // setPlainText leaves nothing to undo. The only undo steps come from the " typed" keys
            // below, which the final loop relies on.
            box.setPlainText(loaded);
            QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(&box, QStringLiteral(" typed"));
            QTextCursor selection = box.textCursor();
            // "line " is five characters long, so the selection starts at "20". EndOfWord then
            // selects just "20".
            selection.setPosition(loaded.indexOf(QStringLiteral("line 20")) + 5);
            selection.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
            box.setTextCursor(selection);
            box.verticalScrollBar()->setValue(12);

            const QString before = box.toPlainText();
            const int anchor = box.textCursor().anchor();
            const int position = box.textCursor().position();
            QVERIFY(anchor != position);
            const int undoSteps = box.document()->availableUndoSteps();
            QVERIFY(undoSteps > 0);
            // Whatever the callback does to the document must be put back: text, anchor and
            // position, scroll value, undo step count, and no redo left behind.
            box.keepNoteAcross([&] {
                QTextCursor dragged = box.textCursor();
                c.drag(dragged);
            });
            QVERIFY2(box.toPlainText() == before, c.what);
            QVERIFY2(box.textCursor().anchor() == anchor && box.textCursor().position() == position, c.what);
            QVERIFY2(box.verticalScrollBar()->value() == 12, c.what);
            QVERIFY2(box.document()->availableUndoSteps() == undoSteps, c.what);
            QVERIFY2(!box.document()->isRedoAvailable(), c.what);
            while (box.document()->isUndoAvailable())
                box.undo();
            QVERIFY2(box.toPlainText() == loaded, c.what); // the typing before the drag can still be undone
        }
    }

    void aNoteOfAnythingButSpacesCanBeSavedAs()
    {
        struct Case {
            const char* note;
            bool savable;
        };
        const Case cases[] = {
            {"   ", false},
            {"\r\n\r\n", true},
            {"\t", true},
            {"  x  ", true},
        };
        Fixture f;
        f.load();
        for (const auto& [note, savable] : cases) {
            // The same day file is rewritten before each open. Only a note made of spaces alone
            // disables mnuGuardar. Line breaks and tabs count as content.
            test::writeBytes(f.noteFile("20261214"), note);
            f.openDay(14);
            QVERIFY2(f.action("mnuGuardar")->isEnabled() == savable, note);
            // The state must hold again after the mnuArchivo menu is prepared, not only right
            // after the day opens.
            f.prepare("mnuArchivo");
            QVERIFY2(f.action("mnuGuardar")->isEnabled() == savable, note);
            f.openDay(13);
        }
    }

    void notesLeftByAnUninstallComeBackWithoutOverwriting()
    {
        Fixture f;
        // On load, a file in the keep folder is brought into the notes folder only when no note
        // for that date exists. The kept copy stays where it was.
        test::writeBytes(f.paths.keepFolder + QStringLiteral("20261101.dat"), "kept by the uninstaller");
        test::writeBytes(f.paths.keepFolder + QStringLiteral("20261213.dat"), "older copy");
        test::writeBytes(f.noteFile("20261213"), "current note");
        f.load();
        QCOMPARE(test::readBytes(f.noteFile("20261101")), QByteArray("kept by the uninstaller"));
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("current note"));
        QCOMPARE(test::readBytes(f.paths.keepFolder + QStringLiteral("20261213.dat")), QByteArray("older copy"));
    }
};

QTEST_MAIN(DayNotesTest)
#include "tst_daynotes.moc"
