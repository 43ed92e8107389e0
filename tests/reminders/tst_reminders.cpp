// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/titlebar.h"
#include "platform/desktopshell.h"
#include "reminders/alarmmonitor.h"
#include "reminders/frmalarma.h"
#include "reminders/frmavisoalarma.h"
#include "reminders/frmtarea.h"
#include "reminders/remindercommands.h"
#include "reminders/taskscheduler.h"

#include "../support/mainwindow.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// Exercises the reminders feature through a main-window fixture: the alarm editor, the task
// window, the alarm monitor, the task scheduler, the alarm notice and the desktop shell. Each test
// builds its own Fixture, may seed files in the alarms and tasks folders, may set the fixture's
// clock, and then calls load(); the startup checks read those files during load, so anything
// written after load is only seen at the next tick. Message boxes, file dialogs, beeps, played
// melodies, desktop notifications and shell launches go to the fixture's recorders, and queued
// dialog answers are used in order. Timers are driven by calling tick() or minuteCheck() directly,
// and alarm and task files are named by the moment's twelve digits plus ".dat".
QDateTime at(int year, int month, int day, int hour, int minute) { return {QDate(year, month, day), QTime(hour, minute)}; }

reminders::ReminderCommands& commands(const Fixture& f) { return f.commands<reminders::ReminderCommands>(); }
// Test 264 counts no reminder windows after load and then dereferences these results, so they give
// a window even when its menu item was never chosen.
reminders::frmAlarma* editor(const Fixture& f) { return commands(f).alarmWindow(); }
reminders::frmTarea* taskWindow(const Fixture& f) { return commands(f).taskWindow(); }

// Looks a child up by type and object name, with QLineEdit as the default type; findChild returns
// null on a miss and callers dereference at once, so a renamed widget crashes the test instead of
// failing an assertion.
template <typename Box = QLineEdit> Box* box(QWidget* window, const char* name)
{
    return window->findChild<Box*>(QString::fromLatin1(name));
}

// Fills Text1 to Text5 in the order year, month, day, hour, minute, as the data rows show; values
// must hold at least five strings.
void typeMoment(QWidget* window, const QStringList& values)
{
    const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    for (int k = 0; k < 5; ++k)
        box(window, names[k])->setText(values[k]);
}

// Plain concatenation, so the folder paths must already end with a separator; test 195 relies on
// this when it drops that last character to get the folder's own path.
QString alarmFile(const Fixture& f, const char* name) { return f.paths.alarmsFolder + QString::fromLatin1(name); }
QString taskFile(const Fixture& f, const char* name) { return f.paths.tasksFolder + QString::fromLatin1(name); }

} // namespace

// Each private slot is one QtTest case, and a slot with a _data twin runs once per row of that
// table.
class RemindersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a clock time, the five strings typed and whether an alarm file is expected.
    // The two clocks bracket the rules: at 10:00 the current minute is stored and 09:59 is
    // refused, while years 2003 and 2099 pass and 2002 and 2100 fail. 29 February passes only in
    // the leap year 2004. The 31 April row expects acceptance, and the file is then named by the
    // typed digits.
    void theEditorAcceptsOnlyValidMomentsToCome_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("stored");
        const QDateTime now = at(2026, 12, 13, 10, 0);
        // The 2002 clock keeps the 2003 and 2004 rows in the future, so those rows test only the
        // year bounds and the leap-year rule.
        const QDateTime early = at(2002, 6, 1, 0, 0);
        QTest::newRow("the current minute") << now << QStringList{"2026", "12", "13", "10", "00"} << true;
        QTest::newRow("the minute before") << now << QStringList{"2026", "12", "13", "09", "59"} << false;
        QTest::newRow("year 2002") << early << QStringList{"2002", "12", "31", "23", "59"} << false;
        QTest::newRow("year 2003") << early << QStringList{"2003", "01", "01", "00", "00"} << true;
        QTest::newRow("year 2099") << now << QStringList{"2099", "12", "31", "23", "59"} << true;
        QTest::newRow("year 2100") << now << QStringList{"2100", "01", "01", "00", "00"} << false;
        QTest::newRow("month 13") << now << QStringList{"2027", "13", "01", "10", "00"} << false;
        QTest::newRow("day 00") << now << QStringList{"2027", "01", "00", "10", "00"} << false;
        QTest::newRow("hour 24") << now << QStringList{"2027", "01", "10", "24", "00"} << false;
        QTest::newRow("minute 60") << now << QStringList{"2027", "01", "10", "10", "60"} << false;
        QTest::newRow("29 February 2004") << early << QStringList{"2004", "02", "29", "12", "00"} << true;
        QTest::newRow("29 February 2003") << early << QStringList{"2003", "02", "29", "12", "00"} << false;
        QTest::newRow("31 April") << now << QStringList{"2027", "04", "31", "12", "00"} << true;
        // Each box must hold exactly its width, four characters for the year and two elsewhere:
        // "202" and "5" are refused even though they are numbers, and so is any non-digit.
        QTest::newRow("three-character year") << now << QStringList{"202", "12", "13", "10", "30"} << false;
        QTest::newRow("one-character minute") << now << QStringList{"2026", "12", "13", "10", "5"} << false;
        QTest::newRow("a letter in the year") << now << QStringList{"20a7", "01", "10", "10", "00"} << false;
    }

    void theEditorAcceptsOnlyValidMomentsToCome()
    {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, typed);
        QFETCH(bool, stored);
        Fixture f;
        // load runs before clock.set, so the day open in the main window is the loaded day
        // 2026-12-13 in every row, including the rows whose clock is in 2002, and only the
        // proposed time follows the new clock.
        f.load();
        f.clock.set(now);
        f.action("mnuOKalarma")->trigger();
        reminders::frmAlarma* window = editor(f);
        QVERIFY(window->isVisible());
        typeMoment(window, typed);
        box<QPlainTextEdit>(window, "Text6")->setPlainText(QStringLiteral("Call Ana"));
        // Earlier messages are cleared so that the single recorded message is the outcome of this
        // click.
        f.dialogs.shown.clear();
        QTest::mouseClick(box<QToolButton>(window, "Image2"), Qt::LeftButton);

        // For example, "2026","12","13","10","00" gives 202612131000.dat.
        const QString file = f.paths.alarmsFolder + typed.join(QString()) + QStringLiteral(".dat");
        QCOMPARE(QFileInfo::exists(file), stored);
        QCOMPARE(f.dialogs.shown.size(), 1);
        if (stored) {
            // On success the confirmation is the typed moment with dashes and a colon, e.g.
            // "2026-12-13 10:00", then a blank line and "Ok !!!".
            QCOMPARE(f.dialogs.shown[0].text,
                     QStringLiteral("%1-%2-%3 %4:%5\r\n\r\nOk !!!").arg(typed[0], typed[1], typed[2], typed[3], typed[4]));
            QVERIFY(!window->isVisible());
            // A successful store switches the monitor on, so the new alarm is checked without a
            // restart.
            QVERIFY(window->monitor().isOn());
        } else {
            QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("ERROR !!!"));
            QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("Fecha u Hora no Valida"));
            QCOMPARE(f.dialogs.shown[0].icon, core::MessageIcon::Critical);
            QVERIFY(window->isVisible());
            // The boxes are proposed again: the open day at the current time, and the greeting.
            QCOMPARE(box(window, "Text1")->text() + box(window, "Text2")->text() + box(window, "Text3")->text(),
                     QStringLiteral("20261213"));
            // The proposed time is the clock's hour and minute, e.g. "1000" for the 10:00 rows and
            // "0000" for the rows at midnight 2002-06-01.
            QCOMPARE(box(window, "Text4")->text() + box(window, "Text5")->text(), now.toString(QStringLiteral("HHmm")));
            QCOMPARE(box<QPlainTextEdit>(window, "Text6")->toPlainText(), QStringLiteral("HOLA"));
        }
        // A refusal leaves the folder empty, and a success adds exactly one file.
        QCOMPARE(QDir(f.paths.alarmsFolder).entryList(QDir::Files).size(), stored ? 1 : 0);
    }

    void aMinimisedEditorComesBackWhenItsItemIsChosenAgain()
    {
        Fixture f;
        f.load();
        // Both windows are checked the same way: choosing the menu item again must restore a
        // minimised window, not just leave it minimised in the background.
        for (const char* item : {"mnuOKalarma", "mnuTarea"}) {
            f.action(item)->trigger();
            // The static_cast gives both branches of the conditional the common type QWidget*.
            QWidget* window
                = QString::fromLatin1(item) == QStringLiteral("mnuTarea") ? static_cast<QWidget*>(taskWindow(f)) : editor(f);
            window->showMinimized();
            QVERIFY(window->isMinimized());
            f.action(item)->trigger();
            QVERIFY2(!window->isMinimized(), item);
            QVERIFY2(window->isVisible(), item);
        }
    }

    void theEditorStoresTheDateTimeAndMessageAndAsksBeforeReplacing()
    {
        Fixture f;
        // Here the clock is set before load, so the editor proposes 2004-03-15 at 09:00.
        f.clock.set(at(2004, 3, 15, 9, 0));
        f.load();
        f.action("mnuOKalarma")->trigger();
        reminders::frmAlarma* window = editor(f);
        QCOMPARE(box(window, "Text1")->text(), QStringLiteral("2004"));
        QCOMPARE(box(window, "Text4")->text() + box(window, "Text5")->text(), QStringLiteral("0900"));
        QCOMPARE(box<QLabel>(window, "Label3")->text(), QStringLiteral("INGRESE EL TEXTO A RECORDAR"));
        QCOMPARE(box<QLabel>(window, "Label8")->text(), QStringLiteral("INGRESAR FECHA Y HORA"));

        typeMoment(window, {"2004", "03", "15", "09", "05"});
        box<QPlainTextEdit>(window, "Text6")->setPlainText(QStringLiteral("Call Ana\nabout the keys   "));
        QVERIFY(window->store());
        const QString file = f.paths.alarmsFolder + QStringLiteral("200403150905.dat");
        // The file starts with the date, a tab and the time, then a blank line and the message;
        // each newline becomes "\r\n" and the trailing spaces are removed.
        QCOMPARE(test::readBytes(file), QByteArray("2004-03-15\t09:05\r\n\r\nCall Ana\r\nabout the keys"));

        // The same minute again: No leaves the old alarm and the editor open with what was typed.
        f.action("mnuOKalarma")->trigger();
        typeMoment(window, {"2004", "03", "15", "09", "05"});
        box<QPlainTextEdit>(window, "Text6")->setPlainText(QStringLiteral("Other"));
        f.dialogs.shown.clear();
        // The queued No answers the replace question, so store returns false and the old file
        // stays byte for byte the same.
        f.dialogs.answers << core::MessageAnswer::No;
        QVERIFY(!window->store());
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].buttons, core::MessageButtons::YesNo);
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("ALARMA"));
        QCOMPARE(f.dialogs.shown[0].text,
                 QStringLiteral("YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA\r\n\r\n"
                                "DESEA BORRARLA Y ALMACENAR LA NUEVA ?              "));
        QCOMPARE(test::readBytes(file), QByteArray("2004-03-15\t09:05\r\n\r\nCall Ana\r\nabout the keys"));
        QVERIFY(window->isVisible());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // no longer above the others
        // Pending events are run before checking, so the typed text is seen as it stands after any
        // queued work, not just before that work runs.
        QCoreApplication::processEvents();
        QCOMPARE(box<QPlainTextEdit>(window, "Text6")->toPlainText(), QStringLiteral("Other"));
        QCOMPARE(box(window, "Text5")->text(), QStringLiteral("05"));
        f.dialogs.answers << core::MessageAnswer::Yes;
        QVERIFY(window->store());
        QCOMPARE(test::readBytes(file), QByteArray("2004-03-15\t09:05\r\n\r\nOther"));
        // Opened again, it stays on top again.
        f.action("mnuOKalarma")->trigger();
        // QTRY_VERIFY keeps processing events until the flag is back or the timeout passes, since
        // the on-top hint is applied again after the window is reopened.
        QTRY_VERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->isVisible());

        // Enter in the message stores, as the default button does; Ctrl+Enter starts a line.
        f.action("mnuOKalarma")->trigger();
        typeMoment(window, {"2004", "03", "15", "09", "10"});
        auto* message = box<QPlainTextEdit>(window, "Text6");
        message->clear();
        QTest::keyClicks(message, QStringLiteral("Two"));
        // Ctrl+Return inserts a line break; the plain Return that follows stores, giving
        // "Two\r\nlines" in the file and hiding the editor.
        QTest::keyClick(message, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(message, QStringLiteral("lines"));
        QTest::keyClick(message, Qt::Key_Return);
        QCOMPARE(test::readBytes(f.paths.alarmsFolder + QStringLiteral("200403150910.dat")),
                 QByteArray("2004-03-15\t09:10\r\n\r\nTwo\r\nlines"));
        QVERIFY(!window->isVisible());
    }

    void aFailedWriteIsToldAndKeepsTheEditorOpenWithWhatWasTyped()
    {
        Fixture f;
        f.load();
        // A file where the alarms folder should be: nothing can be written into it.
        QDir(f.paths.alarmsFolder).removeRecursively();
        // chopped(1) drops the trailing separator, so a plain file takes the exact path the folder
        // had.
        test::writeBytes(f.paths.alarmsFolder.chopped(1), "in the way");
        f.action("mnuOKalarma")->trigger();
        reminders::frmAlarma* window = editor(f);
        typeMoment(window, {"2026", "12", "24", "18", "00"});
        box<QPlainTextEdit>(window, "Text6")->setPlainText(QStringLiteral("Dinner"));
        f.dialogs.shown.clear();
        QVERIFY(!window->store());
        QCOMPARE(f.dialogs.shown.size(), 1);
        // Only the start of the message is fixed, so any text after that prefix is free.
        QVERIFY(f.dialogs.shown[0].text.startsWith(QStringLiteral("No se pudo guardar la alarma")));
        QVERIFY(window->isVisible());
        QCOMPARE(box<QPlainTextEdit>(window, "Text6")->toPlainText(), QStringLiteral("Dinner"));
        QCOMPARE(box(window, "Text3")->text(), QStringLiteral("24"));
    }

    void theEditorProposesTheOpenDayAndSpeaksTheLanguage()
    {
        Fixture f;
        f.load();
        // With no day open, the editor falls back to the clock's date.
        f.action("mnuIngles")->trigger(); // the month is drawn again, with no day open
        QVERIFY(f.window->dayOpenInNoteEditor().isEmpty());
        f.clock.set(at(2026, 12, 13, 16, 45));
        f.action("mnuOKalarma")->trigger();
        reminders::frmAlarma* window = editor(f);
        QCOMPARE(box(window, "Text1")->text() + box(window, "Text2")->text() + box(window, "Text3")->text(),
                 QStringLiteral("20261213"));
        QCOMPARE(box(window, "Text4")->text() + box(window, "Text5")->text(), QStringLiteral("1645"));
        window->hide();
        // Once day 20 is open, the proposed day follows it, while the greeting and the label now
        // come in English after the language switch.
        f.openDay(20);
        f.action("mnuOKalarma")->trigger();
        QCOMPARE(box(window, "Text3")->text(), QStringLiteral("20"));
        QCOMPARE(box<QPlainTextEdit>(window, "Text6")->toPlainText(), QStringLiteral("HELLO"));
        QCOMPARE(box<QLabel>(window, "Label8")->text(), QStringLiteral("ENTER DATE AND HOUR"));
        box(window, "Text1")->setText(QStringLiteral("20x6"));
        f.dialogs.shown.clear();
        QVERIFY(!window->store());
        // The invalid-input error also follows the language: the English text replaces "Fecha u
        // Hora no Valida".
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("The value assigned at date or hour, is not valid"));
        // Esc hides it; nothing is stored.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(QDir(f.paths.alarmsFolder).isEmpty());
    }

    void alarmsOfPastDaysAreShownOnceThenCleanedAway()
    {
        Fixture f;
        // The file holds only "09:30\r\nDentist", so the "2026-12-12 09:30" in the notice must
        // come from the file's name.
        test::writeBytes(alarmFile(f, "202612120930.dat"), "09:30\r\nDentist");
        // This alarm is from the fixture's current day but before its time; it must stay for now,
        // so only alarms of earlier days are announced and deleted at load.
        test::writeBytes(alarmFile(f, "202612130800.dat"), "today, earlier");
        // A name that is not twelve digits is left alone, neither shown nor deleted.
        test::writeBytes(alarmFile(f, "20261201notes.dat"), "not an alarm of ours");
        f.load();
        const auto notice = std::find_if(f.dialogs.shown.begin(), f.dialogs.shown.end(),
                                         [](const test::ShownMessage& m) { return m.text.contains(QStringLiteral("Dentist")); });
        QVERIFY(notice != f.dialogs.shown.end());
        QVERIFY(notice->text.contains(QStringLiteral("2026-12-12 09:30")));
        QVERIFY(!notice->text.contains(QStringLiteral("today, earlier")));
        QVERIFY(!QFile::exists(alarmFile(f, "202612120930.dat")));
        QVERIFY(QFile::exists(alarmFile(f, "202612130800.dat")));
        QVERIFY(QFile::exists(alarmFile(f, "20261201notes.dat")));
        // The desktop's notices list them too.
        QCOMPARE(f.notifications.sent.size(), 1);
        QVERIFY(f.notifications.sent.first().body.contains(QStringLiteral("2026-12-12 09:30")));
        QVERIFY(f.notifications.sent.first().body.contains(QStringLiteral("Dentist")));
    }

    void alarmsAndTasksRunFromTheStartWithoutTheirWindows()
    {
        Fixture f;
        test::writeBytes(alarmFile(f, "202612131000.dat"), "now");
        // The task file holds a path, here the tasks folder itself, which the scheduler hands to
        // the shell when its minute comes.
        test::writeBytes(taskFile(f, "202612131100.dat"), f.paths.tasksFolder.toUtf8());
        f.load();
        // Counts top-level alarm editors and task windows; the notice is another class, so showing
        // it does not change the count.
        const auto reminderWindows = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
                return qobject_cast<reminders::frmAlarma*>(w) || qobject_cast<reminders::frmTarea*>(w);
            });
        };
        QCOMPARE(reminderWindows(), 0); // made when first opened, not at every start
        QVERIFY(commands(f).scheduler().isOn());
        f.clock.set(at(2026, 12, 13, 11, 0));
        commands(f).scheduler().tick();
        // The shell receives the path with the platform's native separators.
        QCOMPARE(f.shell.opened, QStringList{QDir::toNativeSeparators(f.paths.tasksFolder)});
        // The 10:00 alarm is due at 11:00, so this tick shows the notice even though the editor
        // window was never made.
        commands(f).monitor().tick();
        QVERIFY(commands(f).notice() && commands(f).notice()->isVisible());
        QCOMPARE(reminderWindows(), 0);
        // The windows, once made, drive the same monitor and scheduler.
        QCOMPARE(&editor(f)->monitor(), &commands(f).monitor());
        QCOMPARE(&taskWindow(f)->scheduler(), &commands(f).scheduler());
    }

    void dueAlarmsRingInNameOrderAndTheLastNoticeStaysInUpperCase()
    {
        Fixture f;
        // This alarm's name sorts after the other one, and it holds the byte \xe9, which comes
        // back below as the accented letter, upper-cased in the notice.
        test::writeBytes(alarmFile(f, "202612130930.dat"), "2026-12-13\t09:30\r\n\r\nCaf\xe9 with Ana");
        test::writeBytes(alarmFile(f, "202612130815.dat"), "first");
        f.load();
        // One tick rings both due alarms in name order, 0815 first and then 0930.
        editor(f)->monitor().tick();
        // The replaced first notice is deleted through deleteLater; sending the deferred deletions
        // removes it before the top-level windows are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        reminders::frmAvisoAlarma* notice = commands(f).notice();
        QVERIFY(notice && notice->isVisible());
        // The second notice replaced the first: one is left.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(
            std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<reminders::frmAvisoAlarma*>(w); }),
            1);
        QCOMPARE(notice->windowTitle(), QStringLiteral("Varen's Attention"));
        // Compares the notice's width with titleBarWidth for its own title.
        QVERIFY(notice->width() >= core::titleBarWidth(notice->windowTitle())); // the title shows whole
        // A screen reader announces it as it announces a message box.
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::AlertMessage);
        // Its text has a name.
        QCOMPARE(QAccessible::queryAccessibleInterface(box<QPlainTextEdit>(notice, "Text1"))->text(QAccessible::Name),
                 QStringLiteral("Texto de la alarma"));
        // Checks the main window's role too, so the AlertMessage role applies to the notice alone.
        QCOMPARE(QAccessible::queryAccessibleInterface(f.window.get())->role(), QAccessible::Window);
        // 2775 / 15 is 185 in integer division, a lower bound on the width; the height must be
        // exactly 1245 / 15, which is 83.
        QVERIFY(notice->width() >= 2775 / 15);
        QCOMPARE(notice->height(), 1245 / 15);
        // The plain-text box turns each "\r\n" into "\n", and the message part is upper-cased
        // while the date line keeps its form.
        QCOMPARE(box<QPlainTextEdit>(notice, "Text1")->toPlainText(), QStringLiteral("2026-12-13\t09:30\n\nCAF\u00c9 WITH ANA"));
        // Six beeps for two alarms, three for each, the same count that tests 371 and 406 see for
        // a single alarm.
        QCOMPARE(f.sound.beeps, 6);
        // Each alarm that rings is deleted, so both files are gone.
        QVERIFY(QDir(f.paths.alarmsFolder).isEmpty());
        // Each ring is a desktop notice too, with the alarm's time and text; choosing the last
        // one there brings its notice window forward.
        QCOMPARE(f.notifications.sent.size(), 2);
        const test::RecordingNotifications::Notice& sent = f.notifications.sent.last();
        QVERIFY2(sent.summary.contains(QStringLiteral("09:30")), qPrintable(sent.summary));
        QCOMPARE(sent.body, QStringLiteral("Caf\u00e9 with Ana"));          // the message alone, not the file's date and time
        QCOMPARE(sent.urgency, platform::Notifications::Urgency::Critical); // it waits until it is answered
        QVERIFY(sent.open);
        notice->showMinimized();
        // sent.open is a callable stored with the notification; calling it stands for the user
        // choosing that notification on the desktop.
        sent.open();
        QVERIFY(notice->isVisible() && !notice->isMinimized());
        QTest::keyClick(box<QPlainTextEdit>(notice, "Text1"), Qt::Key_Escape);
        // After Escape the notice is either gone or hidden; both count as dismissed.
        QVERIFY(!commands(f).notice() || !commands(f).notice()->isVisible());
    }

    void theNoticeStaysAboveAnAlwaysVisibleMainWindowAndGivesTheTopBack()
    {
        Fixture f;
        f.load();
        f.window->setAlwaysOnTop(true);
        test::writeBytes(alarmFile(f, "202612131000.dat"), "now");
        editor(f)->monitor().tick();
        reminders::frmAvisoAlarma* notice = commands(f).notice();
        QVERIFY(notice);
        // While the notice is up it holds the on-top hint and the main window drops it, so the
        // notice is not covered by the main window.
        QVERIFY(notice->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(f.window->alwaysOnTop()); // the choice itself is unchanged
        // The notice is placed relative to the main window, offset by 900 / 15 = 60 across and
        // 4200 / 15 = 280 down.
        QCOMPARE(notice->pos(), f.window->pos() + QPoint(900 / 15, 4200 / 15));
        notice->dismiss();
        // dismiss gives the hint back because the main window's alwaysOnTop choice stayed true.
        QVERIFY(f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void anAgendaAlarmOfTodayRingsAtItsMinute()
    {
        Fixture f;
        f.load();
        // A minute check with no alarm files leaves the monitor off.
        editor(f)->monitor().minuteCheck();
        QVERIFY(!editor(f)->monitor().isOn());
        auto* tabs = f.window->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        // Clicks the centre of the second tab, at index 1, to bring up the agenda slots.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        auto* slot = f.window->findChild<QLineEdit*>(QStringLiteral("Text15(9)")); // 10:30
        QTest::keyClicks(slot, QStringLiteral("Call the bank"));
        // A double click on the filled slot stores today's alarm at that slot's time, and the
        // monitor comes on.
        QTest::mouseDClick(slot, Qt::LeftButton);
        QVERIFY(QFile::exists(alarmFile(f, "202612131030.dat")));
        QVERIFY(editor(f)->monitor().isOn());
        editor(f)->monitor().tick();
        // At the fixture's starting time, 10:30 is still ahead, so this tick rings nothing.
        QVERIFY(!commands(f).notice());
        f.clock.set(at(2026, 12, 13, 10, 30));
        editor(f)->monitor().tick();
        QVERIFY(commands(f).notice());
        // The agenda alarm's notice shows the time alone, not the date, above the upper-cased
        // text, and the file is deleted once it rings.
        QCOMPARE(box<QPlainTextEdit>(commands(f).notice(), "Text1")->toPlainText(), QStringLiteral("10:30\nCALL THE BANK"));
        QVERIFY(!QFile::exists(alarmFile(f, "202612131030.dat")));
    }

    void theMelodyIsChosenAmongWaveFilesAndPlaysInsteadOfBeeps()
    {
        Fixture f;
        const QString tune = f.root.file(QStringLiteral("tune.wav"));
        // The melody file only has to exist; the fixture's sound recorder logs the path it is
        // asked to play instead of playing it.
        test::writeBytes(tune, QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
        f.load();
        QAction* item = f.action("mnuMelodia");
        QVERIFY(!item->isChecked());
        // "0" is the stored value for no melody.
        QCOMPARE(f.settings.read(QStringLiteral("Musica")), QStringLiteral("0"));

        // The queued file is what the file dialog returns when the item is chosen; with nothing
        // queued, the dialog counts as cancelled.
        f.dialogs.files << tune;
        item->trigger();
        QCOMPARE(f.dialogs.fileFilters.last(), QStringLiteral("Archivos de Audio WAV|*.WAV"));
        QVERIFY(item->isChecked());
        QCOMPARE(f.settings.read(QStringLiteral("Musica")), tune);
        test::writeBytes(alarmFile(f, "202612131000.dat"), "tune");
        editor(f)->monitor().tick();
        QCOMPARE(f.sound.played, QStringList{tune});
        // While a melody is set it plays in place of the beeps.
        QCOMPARE(f.sound.beeps, 0);

        // Any ending but "WAV" or "wav" changes nothing; a cancel switches the melody off.
        for (const char* other : {"/music/song.mp3", "/music/song.Wav"}) {
            f.dialogs.files << QString::fromLatin1(other);
            item->trigger();
            QVERIFY(item->isChecked());
            QCOMPARE(f.settings.read(QStringLiteral("Musica")), tune);
        }
        // Nothing is queued this time, so the dialog is cancelled and the setting goes back to
        // "0".
        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(f.settings.read(QStringLiteral("Musica")), QStringLiteral("0"));
        test::writeBytes(alarmFile(f, "202612131000.dat"), "beeps");
        editor(f)->monitor().tick();
        // With the melody off, one alarm gives three beeps.
        QCOMPARE(f.sound.beeps, 3);
    }

    void aStoredMelodyThatVanishedBeepsAndKeepsItsCheckMark()
    {
        Fixture f;
        const QString tune = f.root.file(QStringLiteral("tune.wav"));
        test::writeBytes(tune, QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
        // The setting is written before load, so the menu check comes from the stored value.
        f.settings.write(QStringLiteral("Musica"), tune);
        f.load();
        QVERIFY(f.action("mnuMelodia")->isChecked());
        QFile::remove(tune);
        test::writeBytes(alarmFile(f, "202612131000.dat"), "beeps");
        editor(f)->monitor().tick();
        // When the stored file is missing at ring time, nothing is played and the three beeps are
        // used, while the setting and the check mark stay as they were.
        QVERIFY(f.sound.played.isEmpty());
        QCOMPARE(f.sound.beeps, 3);
        QVERIFY(f.action("mnuMelodia")->isChecked());
    }

    void theTaskWindowStoresAChosenFileForAMinute()
    {
        Fixture f;
        f.load();
        f.action("mnuTarea")->trigger();
        reminders::frmTarea* window = taskWindow(f);
        QVERIFY(window->isVisible());
        auto* picture = box<QToolButton>(window, "Image3");
        // The browse button stays disabled until a box is edited, here by setting Text4.
        QVERIFY(!picture->isEnabled());
        QCOMPARE(box<QLabel>(window, "Label3")->text(), QStringLiteral("LUEGO SELECCIONE LA TAREA A EJECUTAR"));
        QCOMPARE(picture->toolTip(), QStringLiteral("EXAMINAR"));

        // A cancelled dialog stores nothing and proposes the boxes again.
        box(window, "Text4")->setText(QStringLiteral("18"));
        QVERIFY(picture->isEnabled());
        // No file is queued, so the dialog is cancelled: nothing is stored, the button is disabled
        // again and the boxes are proposed again, with the hour back to "10" from the fixture's
        // clock.
        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(QDir(f.paths.tasksFolder).isEmpty());
        QVERIFY(!picture->isEnabled());
        QCOMPARE(box(window, "Text4")->text(), QStringLiteral("10"));

        typeMoment(window, {"2026", "12", "24", "18", "30"});
        f.dialogs.files << QStringLiteral("/home/ana/Caf\u00e9 list.odt");
        f.dialogs.shown.clear();
        QTest::mouseClick(picture, Qt::LeftButton);
        // The path is written as single-byte text, so the accented letter becomes the one byte
        // \xe9.
        QCOMPARE(test::readBytes(taskFile(f, "202612241830.dat")), QByteArray("/home/ana/Caf\xe9 list.odt"));
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("/home/ana/Caf\u00e9 list.odt\r\n\r\nOk !!!"));
        // The confirmation's title is the moment, and its text is the chosen path followed by "Ok
        // !!!".
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("2026-12-24 18:30"));
        QVERIFY(!window->isVisible());
        QVERIFY(window->scheduler().isOn());

        // A moment of the past is refused after the file was chosen.
        f.action("mnuTarea")->trigger();
        typeMoment(window, {"2026", "12", "12", "18", "30"});
        f.dialogs.files << QStringLiteral("/home/ana/x.odt");
        f.dialogs.shown.clear();
        // The past moment is only refused after the file is chosen, with the usual "ERROR !!!"
        // message, and nothing is written.
        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("ERROR !!!"));
        QVERIFY(!QFile::exists(taskFile(f, "202612121830.dat")));
    }

    void missedTasksAreOfferedAtStartYesOpensNoDrops()
    {
        Fixture f;
        const QString report = f.root.file(QStringLiteral("report.odt"));
        test::writeBytes(report, "a document");
        // Two past tasks, the 12-01 one and today's 09:30, before the fixture's starting time, are
        // asked about in name order, so the queued Yes goes to the first and the No to the second.
        test::writeBytes(taskFile(f, "202612010900.dat"), report.toUtf8());
        test::writeBytes(taskFile(f, "202612130930.dat"), "/home/ana/other.odt");
        test::writeBytes(taskFile(f, "202612131100.dat"), report.toUtf8());
        f.dialogs.answers << core::MessageAnswer::Yes << core::MessageAnswer::No;
        // The 11:00 task is still ahead, so it is neither asked about nor removed, and the
        // scheduler stays on for it.
        f.load();
        const auto questions = std::count_if(f.dialogs.shown.begin(), f.dialogs.shown.end(), [](const test::ShownMessage& m) {
            return m.buttons == core::MessageButtons::YesNo;
        });
        QCOMPARE(questions, 2);
        const test::ShownMessage& first = f.dialogs.shown[0];
        QCOMPARE(first.text,
                 QStringLiteral("La tarea:\r\n2026-12-01 09:00\r\nNo se ha cumplido !!!\r\nDesea ejecutar ?\r\n") + report);
        QCOMPARE(first.icon, core::MessageIcon::None);
        QCOMPARE(f.shell.opened, QStringList{report});
        QVERIFY(!QFile::exists(taskFile(f, "202612010900.dat")));
        // Both asked tasks are removed whatever the answer; only Yes opens its path.
        QVERIFY(!QFile::exists(taskFile(f, "202612130930.dat")));
        QVERIFY(QFile::exists(taskFile(f, "202612131100.dat")));
        QVERIFY(taskWindow(f)->scheduler().isOn());
        // The anniversary display is checked both in the menu and in the stored "MostrarCita"
        // value.
        QVERIFY(f.action("mnuIcita")->isChecked()); // the anniversary display is as it was before the questions
        QCOMPARE(f.settings.read(QStringLiteral("MostrarCita")), QStringLiteral("1"));

        // The later task opens at the first tick in its minute, without a question.
        f.clock.set(at(2026, 12, 13, 11, 0));
        f.dialogs.shown.clear();
        taskWindow(f)->scheduler().tick();
        // At its minute the remaining task opens once more without any question, so the report
        // path has now been opened twice.
        QCOMPARE(f.shell.opened, (QStringList{report, report}));
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void theDesktopShellStartsAProgramWithItsPathAsItIs()
    {
        // Uses the real DesktopShell with no fixture, so a program is actually started.
        test::TempRoot root;
        // A program whose path a shell would take apart: spaces, quotes, a leading dash.
        const QString folder = root.file(QStringLiteral("it's \"odd\" $(x)"));
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/-run me.sh");
        const QString marker = root.file(QStringLiteral("ran"));
        // The script writes its own $0 into the marker, so the marker shows the exact path the
        // program was started under.
        test::writeBytes(program, QStringLiteral("#!/bin/sh\necho \"$0\" > '%1'\n").arg(marker).toUtf8());
        // The owner needs execute permission for the script to be started directly.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::DesktopShell shell;
        QVERIFY(shell.open(program));
        // The program runs apart from the test, so the check polls for up to ten seconds until the
        // marker has content.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && !test::readBytes(marker).isEmpty(), 10000);
        QCOMPARE(QString::fromUtf8(test::readBytes(marker)).trimmed(), program);
        QVERIFY(!shell.open(QStringLiteral("sh")));              // a bare name is never looked up
        QVERIFY(!shell.open(root.file(QStringLiteral("gone")))); // nor a file that is not there

        // A program started from a launcher starts in the user's home folder.
        const QString home = root.file(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        const QByteArray previousHome = qgetenv("HOME");
        // HOME is changed only for the start call and set back straight after it, so the folder
        // must be taken from HOME at start time.
        qputenv("HOME", QFile::encodeName(home));
        const QString where = root.file(QStringLiteral("where"));
        QVERIFY(shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("pwd > '%1'").arg(where)}));
        qputenv("HOME", previousHome);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(where) && !test::readBytes(where).isEmpty(), 10000);
        // Compared in canonical form, since pwd may print the resolved path of a temporary folder.
        QCOMPARE(QString::fromUtf8(test::readBytes(where)).trimmed(), QDir(home).canonicalPath());
    }
};

// QTEST_MAIN makes the application object these widget tests need and runs every slot; the moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(RemindersTest)
#include "tst_reminders.moc"
