// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/anniversarycommands.h"
#include "notetools/form9.h"
#include "notetools/noteeditcommands.h"
#include "notetools/notesearchcommands.h"

#include "../support/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <functional>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// selectedText marks line breaks with U+2029 (QChar::ParagraphSeparator). Turning each one into
// '\n' lets a selection that spans lines compare equal to an ordinary string.
QString selected(const core::NoteBox* box)
{
    QString text = box->textCursor().selectedText();
    return text.replace(QChar::ParagraphSeparator, u'\n');
}

// Finds the find-and-replace window by object name under the main window. It returns null once the
// window has been destroyed, which the closing checks rely on.
notetools::Form9* form9(const Fixture& f) { return f.window->findChild<notetools::Form9*>(QStringLiteral("Form9")); }

// Finds a child by both type and object name. It yields null if either one does not match.
template <typename T> T* control(QWidget* in, const char* name) { return in->findChild<T*>(QString::fromLatin1(name)); }

// Runs `inside` once the modal dialog named `name` is open, so a test can drive it.
void whenModalOpens(const char* name, std::function<void(QWidget*)> inside)
{
    // A polling timer is needed because a modal dialog runs its own event loop. The call that
    // opens the dialog does not return until the dialog closes, so the test's steps must be queued
    // in advance and run from inside that loop, checking every 10 ms.
    auto* poll = new QTimer;
    poll->setInterval(10);
    // The timer stops and is scheduled for deletion before inside runs, so the callback fires only
    // once even if inside spins the event loop again.
    QObject::connect(poll, &QTimer::timeout, [poll, name, inside] {
        QWidget* modal = QApplication::activeModalWidget();
        // While no modal widget is open, or one with another name is, the timer keeps polling.
        if (!modal || modal->objectName() != QString::fromLatin1(name))
            return;
        poll->stop();
        poll->deleteLater();
        inside(modal);
    });
    poll->start();
}

} // namespace

class NoteToolsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchAcrossNotesMovesToTheFoundDayAndNextMatchWalksOnToToday()
    {
        Fixture f;
        // Notes are stored as single-byte text with CRLF line ends. The search has to match the
        // term whatever the case of the stored text, including the case of its accented letters.
        test::writeBytes(f.noteFile("20261101"), "nada que ver");
        test::writeBytes(f.noteFile("20261105"), "Hay una Canci\xf3n aqu\xed\r\ny otra canci\xf3n");
        test::writeBytes(f.noteFile("20261210"), "m\xe1s CANCI\xd3N");
        f.load();
        // The item is checked before the search so the test can show that searching leaves it
        // checked.
        f.action("mnuIcita")->setChecked(true);
        // The fake dialogs answer prompts from this queue in order; this entry is the search term.
        f.dialogs.inputs << QStringLiteral("canción");
        f.action("mnuBuscar")->trigger();
        // 20261101 holds no match, so the first hit is on 20261105, at offset 8 after "Hay una ".
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261105"));
        QCOMPARE(selected(f.note()), QStringLiteral("Canción"));
        QCOMPARE(f.note()->textCursor().selectionStart(), 8);
        QVERIFY(f.action("mnuBuscarSig")->isEnabled());
        QVERIFY(f.action("mnuIcita")->isChecked());
        // The progress bar Bar1 must be hidden again once the scan has ended.
        QVERIFY(f.window->findChild<QProgressBar*>(QStringLiteral("Bar1"))->isHidden());

        f.action("mnuBuscarSig")->trigger(); // the rest of the same note, behind the line break
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261105"));
        QCOMPARE(selected(f.note()), QStringLiteral("canción"));
        // "Hay una Canción aquí" is 20 characters and the CRLF counts as one break in the editor,
        // then "y otra " adds 7, so 20 + 1 + 7 = 28.
        QCOMPARE(f.note()->textCursor().selectionStart(), 28);

        f.action("mnuBuscarSig")->trigger(); // on to the next note
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261210"));
        QCOMPARE(selected(f.note()), QStringLiteral("CANCIÓN"));
        QVERIFY(f.dialogs.shown.isEmpty());

        f.action("mnuBuscarSig")->trigger(); // no more: text 13, and today
        QCOMPARE(f.dialogs.shown.size(), 1);
        // The term appears in the closing message upper-cased, not in the form the user typed.
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("Finalizada la búsqueda del texto CANCIÓN"));
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("BUSCAR TEXTO"));
        // Ending the search opens today, which the fixture fixes at 20261213, and Next Match stays
        // disabled until a new search.
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261213"));
        QVERIFY(!f.action("mnuBuscarSig")->isEnabled());
        QVERIFY(f.action("mnuIcita")->isChecked());
    }

    void noAnniversaryPopsUpOverADayTheSearchOpened()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261105"), "cena con Ana");
        test::writeBytes(f.noteFile("20261120"), "otra cena");
        test::writeBytes(f.paths.anniversariesFolder + QStringLiteral("1105.dat"), "Ana's birthday");
        test::writeBytes(f.paths.anniversariesFolder + QStringLiteral("1120.dat"), "Bob's birthday");
        test::writeBytes(f.paths.anniversariesFolder + QStringLiteral("1213.dat"), "today's");
        test::writeBytes(f.paths.anniversariesFolder + QStringLiteral("1205.dat"), "a day the user opens");
        f.load();
        QVERIFY(f.action("mnuIcita")->isChecked());
        // The test stops Timer4 itself, so if the timer is active later, a search step started it.
        auto* timer4 = f.window->findChild<QTimer*>(QStringLiteral("Timer4"));
        QVERIFY(timer4);
        // After each step the timer must still be stopped and, after 1.1 s, no anniversary window
        // may exist, even though 1105, 1120 and 1213 each have an anniversary file.
        const auto noNoticeComes = [&] {
            QVERIFY(!timer4->isActive());
            QTest::qWait(1100);
            QVERIFY(!f.commands<contacts::AnniversaryCommands>().window());
        };
        timer4->stop();
        f.dialogs.inputs << QStringLiteral("cena");
        f.action("mnuBuscar")->trigger(); // the found day
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261105"));
        noNoticeComes();
        f.action("mnuBuscarSig")->trigger(); // F3: the next note's day
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261120"));
        noNoticeComes();
        f.dialogs.inputs << QStringLiteral("ausente");
        f.action("mnuBuscar")->trigger(); // not found: today
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261213"));
        noNoticeComes();
        QVERIFY(f.action("mnuIcita")->isChecked());
        // Opening day 5 by hand, which has the 1205 file, must still bring up the anniversary
        // window; QTRY_VERIFY waits until it appears.
        f.openDay(5); // a day the user opens still shows its anniversary
        QTRY_VERIFY(f.commands<contacts::AnniversaryCommands>().window());
    }

    void aSearchThatFindsNothingShowsTodayAndASelectionPrefillsThePrompt()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261101"), "uno");
        f.load();
        // Day 2 has no stored note, so the typed text is all new and has not been saved yet.
        f.openDay(2);
        QTest::keyClicks(f.note(), QStringLiteral("busca esto"));
        QTextCursor caret = f.note()->textCursor();
        // Positions 6 to 10 select "esto", which the search prompt then offers as its default.
        caret.setPosition(6);
        caret.setPosition(10, QTextCursor::KeepAnchor);
        f.note()->setTextCursor(caret);
        f.dialogs.inputs << QStringLiteral("ausente");
        f.action("mnuBuscar")->trigger();
        // The default is the selection upper-cased.
        QCOMPARE(f.dialogs.defaults.value(0), QStringLiteral("ESTO"));
        QCOMPARE(test::readBytes(f.noteFile("20261202")), QByteArray("busca esto")); // stored before the scan
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("No se encontró el texto AUSENTE"));
        // When nothing is found, today is opened and Next Match stays disabled.
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261213"));
        QVERIFY(!f.action("mnuBuscarSig")->isEnabled());

        f.action("mnuBuscar")->trigger(); // cancelled: nothing happens, the last term is offered
        // The second prompt offers the previous term. With no answer queued, no new message is
        // shown.
        QCOMPARE(f.dialogs.defaults.value(1), QStringLiteral("AUSENTE"));
        QCOMPARE(f.dialogs.shown.size(), 1);
    }

    void findAndReplaceFollowsItsButtonCycle()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), "uno dos uno");
        f.load();
        f.action("mnuBuscarActual")->trigger();
        notetools::Form9* form = form9(f);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->windowTitle(), QStringLiteral("Buscar y Reemplazar ..."));
        auto* find = control<QPushButton>(form, "Command1");
        auto* findNext = control<QPushButton>(form, "Command2");
        auto* replace = control<QPushButton>(form, "Command3");
        auto* replaceAll = control<QPushButton>(form, "Command4");
        auto* what = control<QLineEdit>(form, "txtBuscar");
        auto* with = control<QLineEdit>(form, "txtRemplazar");
        auto states = [&] {
            return QList<bool>{find->isEnabled(), findNext->isEnabled(), replace->isEnabled(), replaceAll->isEnabled()};
        };
        // Button order is Find, Find Next, Replace, Replace All; before a first search only Find
        // is enabled.
        QCOMPARE(states(), (QList<bool>{true, false, false, false}));

        // Spaces around the term are not part of the search, so "uno" is found at 0.
        what->setText(QStringLiteral("  uno "));
        QTest::mouseClick(find, Qt::LeftButton);
        QCOMPARE(selected(f.note()), QStringLiteral("uno"));
        QCOMPARE(f.note()->textCursor().selectionStart(), 0);
        // After a hit, Find is disabled and the other three buttons are enabled.
        QCOMPARE(states(), (QList<bool>{false, true, true, true}));

        with->setText(QStringLiteral("tres"));
        QTest::mouseClick(replace, Qt::LeftButton);
        // Replace writes "tres" over the selection, leaves no selection and puts the caret at 4,
        // after the new word. Both replace buttons stay disabled until the next find.
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("tres dos uno"));
        QVERIFY(!f.note()->textCursor().hasSelection());
        QCOMPARE(f.note()->textCursor().position(), 4);
        QCOMPARE(states(), (QList<bool>{true, true, false, false}));

        QTest::mouseClick(findNext, Qt::LeftButton); // behind the replacement
        QCOMPARE(selected(f.note()), QStringLiteral("uno"));
        // Find Next searches from the caret, and "tres dos " is 9 characters, so the remaining
        // "uno" starts at 9.
        QCOMPARE(f.note()->textCursor().selectionStart(), 9);

        // Replace All from the selection's start; an empty replacement does nothing.
        with->clear();
        QTest::mouseClick(replaceAll, Qt::LeftButton);
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("tres dos uno"));
        // A Replace All that is ignored leaves the search field as it was.
        QCOMPARE(what->text(), QStringLiteral("  uno "));
        with->setText(QStringLiteral("cuatro"));
        // Replace All starts at the selection, which begins at 9, so it changes the single match
        // left. The summary counts 1 and gives the time in whole seconds.
        QTest::mouseClick(replaceAll, Qt::LeftButton);
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("tres dos cuatro"));
        QCOMPARE(control<QLabel>(form, "Label3")->text(), QStringLiteral("Realizados 1 reemplazos en 0 seg."));
        // After a Replace All the cycle starts over: only Find is enabled and both fields are
        // empty.
        QCOMPARE(states(), (QList<bool>{true, false, false, false}));
        QVERIFY(what->text().isEmpty() && with->text().isEmpty());
        QVERIFY(f.dialogs.shown.isEmpty());

        // Not found: a beep and message 1.
        f.note()->moveCursor(QTextCursor::End); // a selection would be taken as the text to find
        what->setText(QStringLiteral("Tres"));
        QTest::mouseClick(find, Qt::LeftButton);
        // A miss gives one beep and a message that quotes the term as typed, not upper-cased as
        // the menu search does.
        QCOMPARE(f.sound.beeps, 1);
        QCOMPARE(f.dialogs.shown.value(0).text, QStringLiteral("Finalizada la búsqueda del texto Tres"));

        // Showing another month closes the window; QTRY_VERIFY keeps polling until form9 finds
        // nothing.
        f.grid()->showMonth(11); // another month: the window closes
        QTRY_VERIFY(!form9(f));
    }

    void aSelectionClickedInTheNoteBecomesTheTermOfBothSearches()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), "abc xyz abc xyz");
        f.load();
        f.action("mnuBuscarActual")->trigger();
        notetools::Form9* form = form9(f);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTextCursor caret = f.note()->textCursor();
        caret.setPosition(4);
        caret.setPosition(7, QTextCursor::KeepAnchor);
        f.note()->setTextCursor(caret);
        // Releasing the mouse over the note viewport while text is selected hands the selection to
        // the open find window as its term.
        QTest::mouseRelease(f.note()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(control<QLineEdit>(form, "txtBuscar")->text(), QStringLiteral("xyz"));
        // The handover counts as a completed find: Replace All is enabled and Find disabled.
        QVERIFY(control<QPushButton>(form, "Command4")->isEnabled());
        QVERIFY(!control<QPushButton>(form, "Command1")->isEnabled());
        // The open day records the handover in findSelectionTaken.
        QVERIFY(f.window->openDay().findSelectionTaken);
        // After the Edit menu is prepared, Next Match is still disabled in this state.
        f.prepare("mnuEdicion");
        QVERIFY(!f.action("mnuBuscarSig")->isEnabled());

        f.commands<notetools::NoteSearchCommands>().nextMatch(); // continues behind the selection handed over
        // The next "xyz" after the handed-over one at 4–7 starts at 12.
        QCOMPARE(f.note()->textCursor().selectionStart(), 12);
        QCOMPARE(selected(f.note()), QStringLiteral("xyz"));
    }

    void findAndReplaceTakesTheCaptionsOfTheLanguage()
    {
        Fixture f;
        f.load();
        // The language is switched before the window opens, so it is built with English captions.
        f.action("mnuIngles")->trigger();
        f.openDay(13);
        QTest::keyClicks(f.note(), QStringLiteral("text"));
        f.action("mnuBuscarActual")->trigger();
        notetools::Form9* form = form9(f);
        QCOMPARE(form->windowTitle(), QStringLiteral("Find & Replace ..."));
        QCOMPARE(control<QPushButton>(form, "Command1")->text(), QStringLiteral("Find Text"));
        QCOMPARE(control<QPushButton>(form, "Command4")->text(), QStringLiteral("Replace All"));
        QCOMPARE(control<QLabel>(form, "Label2")->text(), QStringLiteral("Replace"));
        QCOMPARE(control<QWidget>(form, "Command5")->toolTip(), QStringLiteral("Exit"));
        control<QLineEdit>(form, "txtBuscar")->setText(QStringLiteral("text"));
        control<QLineEdit>(form, "txtRemplazar")->setText(QStringLiteral("words"));
        f.note()->moveCursor(QTextCursor::Start); // Replace All starts at the caret
        form->replaceAll();
        // The Replace All summary is also given in the window's language.
        QCOMPARE(control<QLabel>(form, "Label3")->text(), QStringLiteral("1 substitutions have been made in 0 sec."));
    }

    void nextMatchBeforeAnySearchLooksForTheSelection()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), "sol y luna, Sol");
        f.load();
        QTextCursor caret = f.note()->textCursor();
        caret.setPosition(0);
        caret.setPosition(3, QTextCursor::KeepAnchor);
        f.note()->setTextCursor(caret);
        // With no search made yet, a selection alone is enough to enable Next Match once the Edit
        // menu is prepared.
        f.prepare("mnuEdicion");
        QVERIFY(f.action("mnuBuscarSig")->isEnabled());
        f.action("mnuBuscarSig")->trigger();
        // The selected "sol" becomes the term and is matched regardless of case, so "Sol" at 12 is
        // found without any message.
        QCOMPARE(f.note()->textCursor().selectionStart(), 12);
        QCOMPARE(selected(f.note()), QStringLiteral("Sol"));
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void replaceAllStopsBeforePassingTheLimitAndSaysSo()
    {
        Fixture f;
        // 27990 characters plus six a's give 27996, four under the 28000 limit.
        test::writeBytes(f.noteFile("20261213"), QByteArray(27990, 'x') + "aaaaaa");
        f.load();
        f.action("mnuBuscarActual")->trigger();
        notetools::Form9* form = form9(f);
        control<QLineEdit>(form, "txtBuscar")->setText(QStringLiteral("a"));
        control<QLineEdit>(form, "txtRemplazar")->setText(QStringLiteral("bb"));
        // Each "a"→"bb" adds one character. Four replacements reach 28000 and a fifth would pass
        // it, so the last two a's stay, giving 27990 + 8 + 2 characters and a count of 4.
        form->replaceAll();
        QCOMPARE(f.note()->storedLength(), 28000);
        QCOMPARE(f.note()->toPlainText(), QString(27990, u'x') + QString(8, u'b') + QStringLiteral("aa"));
        QCOMPARE(control<QLabel>(form, "Label3")->text(), QStringLiteral("Realizados 4 reemplazos en 0 seg."));
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("El cuadro de texto alcanzó el máximo permitido"));
        f.note()->undo(); // one step takes the whole Replace All back
        QCOMPARE(f.note()->toPlainText(), QString(27990, u'x') + QStringLiteral("aaaaaa"));
    }

    void pasteAtTheLimitKeeps28000CharactersAndShowsText44()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), QByteArray(27990, 'x'));
        f.load();
        f.note()->moveCursor(QTextCursor::End);
        // Only 10 of the 20 clipboard characters fit into the 27990-character note.
        QGuiApplication::clipboard()->setText(QStringLiteral("0123456789abcdefghij"));
        f.action("mnuPegar")->trigger();
        QCOMPARE(f.note()->storedLength(), 28000);
        // The characters that fit are taken from the start of the clipboard text, so the note ends
        // in "x0123456789".
        QVERIFY(f.note()->toPlainText().endsWith(QStringLiteral("x0123456789")));
        QCOMPARE(f.dialogs.shown.size(), 1); // only text 44, not the typing notice as well
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("Sólo se almacenarán 28000 caracteres en el cuadro de notas"));
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("PEGAR TEXTO"));

        f.action("mnuPegar")->trigger(); // full: nothing happens
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.note()->storedLength(), 28000);
    }

    void editKeysTypedInTheNoteRunTheMenuCommands()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), QByteArray(27990, 'x'));
        f.load();
        // The window has to be active and the note focused for the key clicks to arrive as
        // shortcuts.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.note()->setFocus();
        f.note()->moveCursor(QTextCursor::End);
        // Ctrl+V with the clipboard filled after the Edit menu last opened: the menu's Paste, its
        // check and text 44.
        f.prepare("mnuEdicion");
        QGuiApplication::clipboard()->setText(QStringLiteral("0123456789abcdefghij"));
        // Ctrl+V goes through the menu's Paste, so the size limit and its message apply as they do
        // to the menu item.
        QTest::keyClick(f.note(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.note()->storedLength(), 28000);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("PEGAR TEXTO"));

        QTest::keyClick(f.note(), Qt::Key_A, Qt::ControlModifier); // the menu's Select All
        // Select All covers the whole text, disables itself and enables Drop Selection
        // (mnuAnular).
        QCOMPARE(f.note()->textCursor().selectedText().size(), f.note()->toPlainText().size());
        QVERIFY(!f.action("mnuSeleccionar")->isEnabled());
        QVERIFY(f.action("mnuAnular")->isEnabled());
        QTest::keyClick(f.note(), Qt::Key_Q, Qt::ControlModifier); // Drop Selection: the caret at the end
        QVERIFY(!f.note()->textCursor().hasSelection());
        // Dropping the selection puts the caret at the end of the text and re-enables Select All.
        QCOMPARE(f.note()->textCursor().position(), f.note()->toPlainText().size());
        QVERIFY(f.action("mnuSeleccionar")->isEnabled());
        QVERIFY(!f.action("mnuAnular")->isEnabled());
    }

    void addDateInsertsTheNotesDayInTheLanguagesOrder()
    {
        Fixture f;
        f.load();
        // The note being edited belongs to 5 March 2003.
        f.grid()->setYearText(QStringLiteral("2003"));
        f.grid()->showMonth(3);
        f.openDay(5);
        QTest::keyClicks(f.note(), QStringLiteral("abcd"));
        QTextCursor caret = f.note()->textCursor();
        caret.setPosition(2);
        caret.setPosition(3, QTextCursor::KeepAnchor); // a selection is not replaced
        f.note()->setTextCursor(caret);
        // The date goes in at the selection's start, 2, followed by a line break, and the selected
        // "c" is kept. The caret ends at 2 + 11 = 13.
        f.action("mnuFecha")->trigger();
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("ab05-03-2003\ncd"));
        QCOMPARE(f.note()->textCursor().position(), 13);

        f.action("mnuIngles")->trigger(); // draws the month again
        f.openDay(5);
        f.note()->moveCursor(QTextCursor::End);
        f.action("mnuFecha")->trigger();
        // After switching to English the same day is written month first, here at the end of the
        // note.
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("ab05-03-2003\ncd03-05-2003\n"));
    }

    void editCommandsWorkOnTheNote()
    {
        Fixture f;
        f.load();
        Fixture::type(f.note(), QStringLiteral("hola Ñandú"));
        f.action("mnuSeleccionar")->trigger();
        QCOMPARE(selected(f.note()), QStringLiteral("hola Ñandú"));
        QVERIFY(!f.action("mnuSeleccionar")->isEnabled());
        QVERIFY(f.action("mnuAnular")->isEnabled());
        f.action("mnuMayus")->trigger();
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("HOLA ÑANDÚ"));
        // The Edit menu is prepared again to refresh its items' enabled state before Select All is
        // used a second time.
        f.prepare("mnuEdicion");
        f.action("mnuSeleccionar")->trigger();
        f.action("mnuMinus")->trigger();
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("hola ñandú"));
        // Undo takes back only the lower-casing, not the earlier upper-casing.
        f.action("mnuDeshacer")->trigger();
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("HOLA ÑANDÚ"));
        f.action("mnuAnular")->trigger();
        QVERIFY(!f.note()->textCursor().hasSelection());
        // Drop Selection leaves the caret at the end, after the 10 characters of "HOLA ÑANDÚ".
        QCOMPARE(f.note()->textCursor().position(), 10);
        f.action("mnuMayus")->trigger(); // nothing selected: nothing changes
        f.prepare("mnuEdicion");
        f.action("mnuSeleccionar")->trigger();
        f.prepare("mnuEdicion");
        f.action("mnuCopiar")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("HOLA ÑANDÚ"));
        // Delete removes the selection, which here is the whole text.
        f.action("mnuEliminar")->trigger();
        QVERIFY(f.note()->toPlainText().isEmpty());
    }

    void cipherAndDecipherRoundTripAndAWrongNumberChangesNothing()
    {
        Fixture f;
        f.load();
        QTest::keyClicks(f.note(), QStringLiteral("Hola"));
        // The Return makes a two-line note, so the line break has to come through the cipher too.
        QTest::keyClick(f.note(), Qt::Key_Return);
        Fixture::type(f.note(), QStringLiteral("año"));
        f.dialogs.inputs << QStringLiteral("5");
        f.action("mnuCifrar")->trigger();
        // Both sides are cut to 100 characters and a later piece is checked on its own, so the
        // long prompt is not compared in full.
        QCOMPARE(
            f.dialogs.prompts.value(0).left(100),
            QStringLiteral("CIFRAR TEXTO: Ingrese un número entre 1 y 999\r\nNo olvide dicho número, caso contrario, no podrá "
                           "recuperar el ")
                .left(100));
        QVERIFY(f.dialogs.prompts.value(0).contains(QStringLiteral("de la nota\r\n\r\nIMPORTANTE: el texto a cifrar")));
        // H 72, o 111, l 108, a 97, CR 13, LF 10, a 97, ñ 241, o 111; each xor 5.
        const QString ciphered = QStringLiteral("77 106 105 100 8 15 100 244 106 ");
        // The shown text is each code followed by one space. The line break goes in as CR and LF,
        // giving the two codes 8 and 15.
        QCOMPARE(f.note()->toPlainText(), ciphered);
        // On disk each code has a space on both sides, so the stored bytes differ from the shown
        // text.
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray(" 77  106  105  100  8  15  100  244  106 "));
        // The changed note is marked dirty.
        QVERIFY(f.window->openDay().noteDirty);

        f.dialogs.inputs << QStringLiteral("700"); // 77 xor 700 is beyond the code page: silently nothing
        f.action("mnuDescifrar")->trigger();
        QCOMPARE(f.note()->toPlainText(), ciphered);
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray(" 77  106  105  100  8  15  100  244  106 "));
        QVERIFY(f.dialogs.shown.isEmpty());

        f.dialogs.inputs << QStringLiteral("word");
        f.action("mnuDescifrar")->trigger(); // not a number: silently nothing
        QVERIFY(f.dialogs.shown.isEmpty());

        f.dialogs.inputs << QStringLiteral("5");
        f.action("mnuDescifrar")->trigger();
        // Deciphering with the right number restores the text; the file holds it again with CRLF
        // and ñ as one byte.
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("Hola\naño"));
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("Hola\r\na\xf1o"));
        f.note()->undo(); // the ciphered text is never lost
        QCOMPARE(f.note()->toPlainText(), ciphered);
    }

    void cipherTakesUpTo6143CharactersAndRefusesWhatWouldNotFitWithText18()
    {
        // Each case gives the note's bytes, whether the number prompt should appear, and whether
        // the note should be ciphered.
        struct Case {
            const char* what;
            QByteArray note;
            bool prompted;
            bool ciphered;
        };
        const Case cases[] = {
            {"6143 characters", QByteArray(6143, '\xe9'), true, true},                             // é xor 999 is 782: four each
            {"6144 characters", QByteArray(6144, '\xe9'), false, false},                           // refused before the prompt
            {"3000 empty lines", QByteArray(3000 * 2, '\r').replace("\r\r", "\r\n"), true, false}, // five each
        };
        // Refusal can come before the prompt or after it. The 3000 CR LF pairs pass the first
        // check, but ciphered as two codes of five characters each they make 30000 characters,
        // which is over the note's size.
        for (const Case& c : cases) {
            Fixture f;
            test::writeBytes(f.noteFile("20261213"), c.note);
            f.load();
            f.dialogs.inputs << QStringLiteral("999");
            f.action("mnuCifrar")->trigger();
            QCOMPARE(f.dialogs.prompts.size(), c.prompted ? 1 : 0);
            if (c.ciphered) {
                QVERIFY2(f.dialogs.shown.isEmpty(), c.what);
                QVERIFY2(f.note()->toPlainText().startsWith(QStringLiteral("782 782 ")), c.what);
                continue;
            }
            QCOMPARE(f.dialogs.shown.size(), 1);
            QVERIFY2(f.dialogs.shown[0].text.startsWith(QStringLiteral("IMPORTANTE: el texto a cifrar")), c.what);
            QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("CIFRAR TEXTO"));
            // A refused cipher shows the IMPORTANTE text and leaves the stored note byte for byte
            // as it was.
            QCOMPARE(test::readBytes(f.noteFile("20261213")), c.note);
        }
    }

    void insertATextFileAtTheCaret()
    {
        Fixture f;
        const QString file = f.root.file(QStringLiteral("in.txt"));
        test::writeBytes(file, QByteArray(100, 'z'));
        f.load();
        QTest::keyClicks(f.note(), QStringLiteral("antes despues"));
        // The caret goes after "antes ", where the file will be inserted.
        QTextCursor caret = f.note()->textCursor();
        caret.setPosition(6);
        f.note()->setTextCursor(caret);
        f.dialogs.files << file;
        f.action("mnuAbrir")->trigger();
        // The file goes in at the caret followed by a line break, and the caret ends after it at 6
        // + 100 + 1 = 107.
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("antes ") + QString(100, u'z') + QStringLiteral("\ndespues"));
        QCOMPARE(f.note()->textCursor().position(), 107);
        // The filter string uses the "description|pattern" form.
        QCOMPARE(f.dialogs.fileFilters.value(0), QStringLiteral("Archivos de Texto (*.TXT)|*.TXT"));

        const QString binary = f.root.file(QStringLiteral("prog.bin"));
        // The explicit length 6 keeps the zero byte and the one after it, which the string literal
        // alone would cut off.
        test::writeBytes(binary,
                         QByteArray("\x7f"
                                    "ELF\x00\x01",
                                    6));
        f.dialogs.files << binary;
        f.action("mnuAbrir")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown[0].text.contains(QStringLiteral("no es un archivo de texto")));
        // The refused file leaves the note at 114 characters: 6 + 100 + 1 + 7.
        QCOMPARE(f.note()->toPlainText().size(), 114);
    }

    void insertingIntoAFullNoteOrALargeFileAsksFirst()
    {
        Fixture f;
        const QString large = f.root.file(QStringLiteral("large.txt"));
        test::writeBytes(large, QByteArray(30000, 'q'));
        // This note already holds 28000 characters, the limit.
        test::writeBytes(f.noteFile("20261212"), QByteArray(28000, 'n'));
        f.load();
        f.openDay(12);
        f.dialogs.files << large;
        f.action("mnuAbrir")->trigger(); // full: text 10, no dialog
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("Tamaño Máximo Permitido en Cuadro de Notas (~28Kb.)"));
        QCOMPARE(f.dialogs.shown[0].icon, core::MessageIcon::Critical);
        // The queued file name is not consumed, so no file dialog was opened for the full note.
        QCOMPARE(f.dialogs.files.size(), 1);

        f.openDay(13); // empty: text 8, and Yes fills the note with the file's beginning
        f.dialogs.answers << core::MessageAnswer::Yes;
        f.action("mnuAbrir")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 2);
        QVERIFY(f.dialogs.shown[1].text.startsWith(QStringLiteral("El tamaño del archivo a insertar supera")));
        // Only the first 28000 of the file's 30000 characters go in, and the caret ends after
        // them.
        QCOMPARE(f.note()->toPlainText(), QString(28000, u'q'));
        QCOMPARE(f.note()->textCursor().position(), 28000);

        QTextCursor caret = f.note()->textCursor();
        caret.setPosition(100);
        caret.setPosition(27900, QTextCursor::KeepAnchor);
        f.note()->setTextCursor(caret);
        // Removing positions 100 to 27900 leaves 100 + 100 = 200 characters.
        f.note()->textCursor().removeSelectedText(); // 200 characters left
        f.dialogs.files << large;
        f.action("mnuAbrir")->trigger(); // text 9, No: nothing goes in
        QCOMPARE(f.dialogs.shown.size(), 3);
        QVERIFY(f.dialogs.shown[2].text.startsWith(QStringLiteral("La suma del contenido")));
        // Answering No (nothing queued) leaves the 200 characters unchanged.
        QCOMPARE(f.note()->toPlainText(), QString(200, u'q'));
    }

    void aNoteShownReadOnlyIsNeverChangedByACommand()
    {
        Fixture f;
        // A byte order mark followed by a broken multi-byte sequence makes the note load
        // read-only.
        const QByteArray damaged("\xEF\xBB\xBF"
                                 "caf\xC3"
                                 " roto");
        test::writeBytes(f.noteFile("20261213"), damaged);
        const QString file = f.root.file(QStringLiteral("in.txt"));
        test::writeBytes(file, "texto");
        f.load();
        QVERIFY(f.note()->isReadOnly());
        const QString shown = f.note()->toPlainText();
        QGuiApplication::clipboard()->setText(QStringLiteral("pegado"));
        f.dialogs.files << file;
        f.dialogs.inputs << QStringLiteral("5");
        // Every command that could change the text is triggered, with a clipboard text, a file and
        // a cipher number ready in case one of them acts.
        for (const char* item : {"mnuPegar", "mnuFecha", "mnuAbrir", "mnuCifrar", "mnuSeleccionar", "mnuMayus", "mnuEliminar"})
            f.action(item)->trigger();
        f.commands<notetools::NoteEditCommands>().spellCheck();
        // Both the shown text and the file's bytes must stay exactly as they were.
        QCOMPARE(f.note()->toPlainText(), shown);
        QCOMPARE(test::readBytes(f.noteFile("20261213")), damaged);
    }

    void savingTheNoteIntoAFolderThatCannotBeWrittenLosesNothing()
    {
        Fixture f;
        f.load();
        QTest::keyClicks(f.note(), QStringLiteral("  guardar esto  "));
        // A path inside folders that do not exist makes the save fail.
        f.dialogs.files << f.root.file(QStringLiteral("no/such/folder/nota.txt"));
        f.prepare("mnuArchivo");
        f.action("mnuGuardar")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown[0].text.startsWith(QStringLiteral("No se pudo guardar la nota en")));
        // After the failure the note keeps its text, including the surrounding spaces.
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("  guardar esto  "));

        const QString out = f.root.file(QStringLiteral("nota.txt"));
        f.dialogs.files << out;
        f.action("mnuGuardar")->trigger();
        // The saved file holds the text without its surrounding spaces, and the confirmation names
        // the path.
        QCOMPARE(test::readBytes(out), QByteArray("guardar esto"));
        QCOMPARE(f.dialogs.shown.value(1).text, QStringLiteral("Se ha guardado la nota actual en: ") + out);

        // A name without an extension takes the dialog's default one.
        f.dialogs.files << f.root.file(QStringLiteral("sin extension"));
        f.action("mnuGuardar")->trigger();
        // The file is written only under the name with .TXT added.
        QCOMPARE(test::readBytes(f.root.file(QStringLiteral("sin extension.TXT"))), QByteArray("guardar esto"));
        QVERIFY(!QFile::exists(f.root.file(QStringLiteral("sin extension"))));
    }

    void mailingTheNoteStartsAnEmptyMailAndLeavesTheNoteOnTheClipboard()
    {
        Fixture f;
        f.load();
        Fixture::type(f.note(), QStringLiteral("nota & más"));
        f.action("mnuNotaMail")->trigger();
        QCOMPARE(f.shell.addresses, QList<QUrl>{QUrl(QStringLiteral("mailto:"))}); // the note goes in once, by pasting
        // The note's text is left on the clipboard for the user to paste into the mail.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("nota & más"));
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown[0].text.startsWith(QStringLiteral("Pegue la Nota con CTRL + V")));

        f.shell.opens = false; // no mail program: said, nothing lost
        f.action("mnuNotaMail")->trigger();
        // Two more messages appear, the last one saying no mail program was found.
        QCOMPARE(f.dialogs.shown.size(), 3);
        QCOMPARE(f.dialogs.shown[2].text, QStringLiteral("No se encontró un programa de correo para escribir el mensaje."));
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("nota & más"));
    }

    void theSpellingDialogCorrectsAWordAndCancelRestoresTheNote()
    {
        Fixture f;
        f.load();
        // English is chosen so the English dictionary checks the typed sentence.
        f.action("mnuIngles")->trigger();
        QTest::keyClicks(f.note(), QStringLiteral("This is a speling test"));
        // The dialog's steps are queued before spellCheck, because that call blocks inside the
        // modal dialog.
        whenModalOpens("frmOrtografia", [](QWidget* dialog) {
            QCOMPARE(control<QLabel>(dialog, "lblPalabra")->text(), QStringLiteral("speling"));
            QVERIFY(!control<QListWidget>(dialog, "lstSugerencias")
                         ->findItems(QStringLiteral("spelling"), Qt::MatchExactly)
                         .isEmpty());
            control<QLineEdit>(dialog, "txtCambiar")->setText(QStringLiteral("spelling"));
            QTest::mouseClick(control<QPushButton>(dialog, "cmdReemplazar"), Qt::LeftButton);
        });
        f.commands<notetools::NoteEditCommands>().spellCheck();
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("This is a spelling test"));
        QCOMPARE(f.dialogs.shown.value(0).text, QStringLiteral("The spelling check is finished."));

        // The first word is replaced and then the check is cancelled at "dgo". Cancel must undo
        // the earlier replacement too.
        f.note()->setPlainText(QStringLiteral("Teh cat and the dgo"));
        whenModalOpens("frmOrtografia", [](QWidget* dialog) {
            control<QLineEdit>(dialog, "txtCambiar")->setText(QStringLiteral("The"));
            QTest::mouseClick(control<QPushButton>(dialog, "cmdReemplazar"), Qt::LeftButton);
            QCOMPARE(control<QLabel>(dialog, "lblPalabra")->text(), QStringLiteral("dgo"));
            QTest::mouseClick(control<QPushButton>(dialog, "cmdCancelar"), Qt::LeftButton);
        });
        f.commands<notetools::NoteEditCommands>().spellCheck();
        // After the cancel the note is back to its text before the check.
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("Teh cat and the dgo"));
    }

    void theSpellingDialogWithAVeryLongWordFitsOnTheScreen()
    {
        Fixture f;
        f.load();
        f.action("mnuIngles")->trigger();
        // One word of 100 letters is unknown to the dictionary and wider than the word label.
        const QString word = QString(100, u'q');
        f.note()->setPlainText(word);
        bool fits = false;
        whenModalOpens("frmOrtografia", [&](QWidget* dialog) {
            // The result is kept in fits and checked after spellCheck returns, because a failing
            // check inside the lambda only returns from the lambda.
            fits = dialog->screen()->availableGeometry().width() >= dialog->frameGeometry().width();
            QCOMPARE(control<QLabel>(dialog, "lblPalabra")->toolTip(), word); // whole where it does not fit
            QTest::mouseClick(control<QPushButton>(dialog, "cmdCancelar"), Qt::LeftButton);
        });
        f.commands<notetools::NoteEditCommands>().spellCheck();
        QVERIFY(fits);
    }

    void theFindAndReplaceMessagesShowWholeInEveryLanguage()
    {
        Fixture f;
        f.load();
        // Each language is selected in turn, and the find window is opened again so it takes that
        // language's texts.
        for (const char* item : {"mnuEspaniol", "mnuIngles", "mnuFrances", "mnuItaliano", "mnuPortugues"}) {
            f.action(item)->trigger();
            f.openDay(14);
            QTest::keyClicks(f.note(), QStringLiteral("uno dos uno dos"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the last language's window
            f.action("mnuBuscarActual")->trigger();
            notetools::Form9* window = form9(f);
            QVERIFY(window);
            control<QLineEdit>(window, "txtBuscar")->setText(QStringLiteral("uno"));
            control<QLineEdit>(window, "txtRemplazar")->setText(QStringLiteral("tres"));
            // Replace All fills Label3 with the summary in the current language.
            window->replaceAll();
            auto* summary = control<QLabel>(window, "Label3");
            QVERIFY2(!summary->text().isEmpty(), item);
            // The summary and the progress text before it: wrapped within the label's width, every
            // line inside its height, no word wider than the label.
            const QString progress
                = QCoreApplication::translate("varen::notetools::Form9", "Reemplazando todas las ocurrencias del texto ...");
            // Each text is put into the label in turn. Its wrapped height at the label's width
            // must fit the label's height, and no space-separated word may be wider than the
            // label.
            for (const QString& text : {summary->text(), progress}) {
                summary->setText(text);
                QVERIFY2(summary->heightForWidth(summary->width()) <= summary->height(), qPrintable(text));
                for (const QString& piece : text.split(u' '))
                    QVERIFY2(summary->fontMetrics().horizontalAdvance(piece) <= summary->width(), qPrintable(piece));
            }
            // Each button's caption must be narrower than the button itself.
            for (QPushButton* button : window->findChildren<QPushButton*>())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), qPrintable(button->text()));
            // Closing the window and clearing the note lets the next language start from the same
            // state.
            window->close();
            f.note()->clear();
        }
        // Spanish is selected again at the end.
        f.action("mnuEspaniol")->trigger();
    }

    void withoutADictionaryTheSpellCheckSaysSoAndKeepsTheNote()
    {
        Fixture f;
        QTemporaryDir empty;
        // The variable points the dictionary lookup at an empty folder, and it is set before load
        // so the window starts without a dictionary.
        qputenv("VAREN_HUNSPELL_DIR", QFile::encodeName(empty.path()));
        f.load();
        QTest::keyClicks(f.note(), QStringLiteral("speling"));
        // The spelling menu item is hidden when no dictionary is installed.
        QVERIFY(!f.action("mnuOrtogra")->isVisible());
        f.commands<notetools::NoteEditCommands>().spellCheck();
        // The variable is removed right after the check so it does not reach later tests in the
        // same process.
        qunsetenv("VAREN_HUNSPELL_DIR");
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("speling"));
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].text,
                 QStringLiteral("No está instalado el diccionario del idioma actual: la nota queda como está."));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a separate
// test.
QTEST_MAIN(NoteToolsTest)
#include "tst_notetools.moc"
