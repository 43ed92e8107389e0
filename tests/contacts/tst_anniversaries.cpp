// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/anniversarycommands.h"
#include "contacts/frmcita.h"
#include "notetools/frmimprimir.h"
#include "reminders/alarmmonitor.h"
#include "reminders/frmalarma.h"
#include "reminders/remindercommands.h"

#include "../support/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// Drives the anniversary window through the main window fixture. The tests cover a day's file
// shown one tick after the day opens, the show setting, editing with Enter and Esc, damaged files,
// switching days, an alarm closing the window, erasing, searching and the printed list. The
// helpers reach AnniversaryCommands, its Timer4 and the Text1 box of its frmCita window by object
// name, and letASecondPass calls showAnniversary directly, so no test waits on real time. Dialogs
// go through the fixture, which records each message shown and hands out queued inputs and answers
// in order.
contacts::AnniversaryCommands& anniversaries(const Fixture& f) { return f.commands<contacts::AnniversaryCommands>(); }
QTimer* timer4(const Fixture& f) { return anniversaries(f).findChild<QTimer*>(QStringLiteral("Timer4")); }
QString anniversaryFile(const Fixture& f, const char* name) { return f.paths.anniversariesFolder + QString::fromLatin1(name); }
QPlainTextEdit* text(contacts::frmCita* window) { return window->findChild<QPlainTextEdit*>(QStringLiteral("Text1")); }

// Runs the anniversary timer's tick, if it is running, as a second passing would.
void letASecondPass(const Fixture& f)
{
    // It acts only while the timer runs, so a day without a file, or with the display off, still
    // shows nothing, just as a real tick would.
    if (timer4(f)->isActive())
        anniversaries(f).showAnniversary();
}

} // namespace

class AnniversariesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theAnniversaryOfADayPopsUpASecondAfterItOpens()
    {
        Fixture f;
        test::writeBytes(anniversaryFile(f, "1215.dat"), "Ana's birthday");
        f.load();
        // The fixture's shown month is December, as the file name 1215 shows. Opening day 15
        // starts the timer but shows nothing yet.
        f.openDay(15);
        QVERIFY(timer4(f)->isActive());
        QVERIFY(!anniversaries(f).window());
        letASecondPass(f);
        contacts::frmCita* window = anniversaries(f).window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(text(window)->toPlainText(), QStringLiteral("Ana's birthday"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::AlertMessage); // announced as a message
        QVERIFY(f.action("mnuBcita")->isEnabled());
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window->size(), QSize(3090 / 15, 2205 / 15));
        QVERIFY(!window->mask().contains(QPoint(2, 2))); // an ellipse: the corners are cut away
        QCOMPARE(window->pos(), f.window->pos() + QPoint(700 / 15, 3750 / 15));

        // A day without an anniversary shows none, and the open window goes.
        f.openDay(16);
        QVERIFY(!timer4(f)->isActive());
        // deleteLater takes effect only when posted deferred deletes run, so they are run here
        // before the window pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!anniversaries(f).window());
    }

    void withTheDisplayOffNothingPopsUp()
    {
        Fixture f;
        test::writeBytes(anniversaryFile(f, "1215.dat"), "Ana's birthday");
        f.settings.write(QStringLiteral("MostrarCita"), QStringLiteral("0"));
        f.load();
        QVERIFY(!f.action("mnuIcita")->isChecked());
        f.openDay(15);
        QVERIFY(!timer4(f)->isActive());
        // Calling the tick directly still shows nothing, so the setting is checked when showing,
        // not only when the timer starts.
        anniversaries(f).showAnniversary();
        QVERIFY(!anniversaries(f).window());

        // Each trigger flips the setting and writes it as 1 or 0.
        f.action("mnuIcita")->trigger();
        QCOMPARE(f.settings.read(QStringLiteral("MostrarCita")), QStringLiteral("1"));
        letASecondPass(f);
        QVERIFY(anniversaries(f).window());
        f.action("mnuIcita")->trigger();
        QCOMPARE(f.settings.read(QStringLiteral("MostrarCita")), QStringLiteral("0"));
    }

    void enterKeepsTheTextEscKeepsTheFileAndEmptyingDeletesIt()
    {
        Fixture f;
        f.load();
        f.openDay(24);
        const QString file = anniversaryFile(f, "1224.dat");

        f.action("mnuAcita")->trigger();
        QPlainTextEdit* box = text(anniversaries(f).window());
        QTest::keyClicks(box, QStringLiteral("  Christmas Eve"));
        // Ctrl+Return adds a line break inside the text, while a plain Return stores the text and
        // closes the window.
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("dinner  "));
        QTest::keyClick(box, Qt::Key_Return);
        // Leading and trailing spaces are cut, and the break is stored as CR LF. The box shows it
        // as a single line feed when reopened.
        QCOMPARE(test::readBytes(file), QByteArray("Christmas Eve\r\ndinner"));
        QCOMPARE(f.cellOfDay(24)->palette().color(QPalette::WindowText), QColor(Qt::white)); // marked at once

        f.action("mnuAcita")->trigger();
        box = text(anniversaries(f).window());
        QCOMPARE(box->toPlainText(), QStringLiteral("Christmas Eve\ndinner"));
        box->setPlainText(QStringLiteral("something else"));
        // Esc closes without storing, so the file keeps its earlier text.
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(test::readBytes(file), QByteArray("Christmas Eve\r\ndinner"));

        f.action("mnuAcita")->trigger();
        box = text(anniversaries(f).window());
        box->clear();
        // Return on an empty box deletes the day's file.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!QFile::exists(file));
    }

    void anAnniversaryThatCannotBeReadIsNeverWrittenOver()
    {
        Fixture f;
        // A byte-order mark, then the bytes 0xFF and 0xFE, which never occur in UTF-8: 3 + 4 + 2 =
        // 9 bytes, so reading fails.
        const QByteArray damaged("\xef\xbb\xbf"
                                 "Ana \xff\xfe",
                                 9);
        test::writeBytes(anniversaryFile(f, "1224.dat"), damaged);
        f.load();
        f.openDay(24);
        letASecondPass(f);
        QVERIFY(!anniversaries(f).window());
        f.dialogs.shown.clear();
        f.action("mnuAcita")->trigger();
        QVERIFY(!anniversaries(f).window());
        // Opening the file for editing reports the failure in one dialog and opens no window, so
        // the file can't be overwritten.
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(test::readBytes(anniversaryFile(f, "1224.dat")), damaged);
    }

    void anEditIsKeptForItsOwnDayWhenAnotherDayOpens()
    {
        Fixture f;
        f.load();
        f.openDay(24);
        f.action("mnuAcita")->trigger();
        text(anniversaries(f).window())->setPlainText(QStringLiteral("Christmas Eve"));
        // Opening another day stores the edit under the day it was made for, not under the new
        // day.
        f.openDay(25);
        QCOMPARE(test::readBytes(anniversaryFile(f, "1224.dat")), QByteArray("Christmas Eve"));
        QVERIFY(!QFile::exists(anniversaryFile(f, "1225.dat")));
    }

    void aRingingAlarmClosesTheWindowKeepingWhatWasTyped()
    {
        Fixture f;
        f.load();
        f.openDay(24);
        f.action("mnuAcita")->trigger();
        text(anniversaries(f).window())->setPlainText(QStringLiteral("Christmas Eve"));
        test::writeBytes(f.paths.alarmsFolder + QStringLiteral("202612131000.dat"), "ring");
        // One tick of the alarm monitor rings the alarm file. That closes the anniversary window,
        // which stores its text first.
        f.commands<reminders::ReminderCommands>().monitor().tick();
        QCOMPARE(test::readBytes(anniversaryFile(f, "1224.dat")), QByteArray("Christmas Eve"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!anniversaries(f).window());
    }

    void eraseDeletesTheOpenDaysAnniversaryWithoutAQuestion()
    {
        Fixture f;
        test::writeBytes(anniversaryFile(f, "1213.dat"), "today");
        test::writeBytes(anniversaryFile(f, "1214.dat"), "tomorrow");
        f.load();
        f.dialogs.shown.clear();
        f.prepare("mnuArchivo");
        // Erase removes only the open day's file and asks nothing. It then reopens the day and
        // clears that day's mark.
        f.action("mnuBcita")->trigger();
        QVERIFY(!QFile::exists(anniversaryFile(f, "1213.dat")));
        QVERIFY(QFile::exists(anniversaryFile(f, "1214.dat")));
        QVERIFY(f.dialogs.shown.isEmpty());
        QCOMPARE(f.window->dayOpenInNoteEditor(), QStringLiteral("20261213")); // the day was opened again
        QVERIFY(f.cellOfDay(13)->palette().color(QPalette::WindowText) != QColor(Qt::white));
        QCOMPARE(f.cellOfDay(14)->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    void findAsksAtEachMatchAndNoEndsAtOnce()
    {
        Fixture f;
        for (const char* name : {"0101.dat", "0315.dat", "1224.dat"})
            test::writeBytes(anniversaryFile(f, name), "Ana and friends");
        test::writeBytes(anniversaryFile(f, "0704.dat"), "Bob");
        f.load();

        f.dialogs.shown.clear();
        f.dialogs.inputs << QStringLiteral("ana");
        // Three queued Yes answers carry the search through all three matches, and Bob's file
        // doesn't match.
        f.dialogs.answers << core::MessageAnswer::Yes << core::MessageAnswer::Yes << core::MessageAnswer::Yes;
        f.action("mnuBuscarCita")->trigger();
        QCOMPARE(f.dialogs.prompts.last(), QStringLiteral("Buscar Aniversario: Ingrese Texto"));
        // Three match messages and one closing message. Matches come in file name order, 0101
        // first, with the text in capitals.
        QCOMPARE(f.dialogs.shown.size(), 4);
        QCOMPARE(f.dialogs.shown[0].buttons, core::MessageButtons::YesNoDefaultNo); // Enter answers No
        QCOMPARE(f.dialogs.shown[0].text,
                 QStringLiteral("01-01\r\n\r\n*******\r\n\r\nANA AND FRIENDS\r\n\r\nDESEA SEGUIR BUSCANDO ?              "));
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("Buscar Cita"));
        QCOMPARE(f.dialogs.shown[3].text, QStringLiteral("Finalizada la búsqueda del texto: ANA"));

        f.dialogs.shown.clear();
        f.dialogs.inputs << QStringLiteral("ana");
        f.dialogs.answers << core::MessageAnswer::No;
        // A single No stops at the first match, with no closing message.
        f.action("mnuBuscarCita")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 1);

        f.dialogs.shown.clear();
        f.dialogs.inputs << QStringLiteral("zoe");
        f.action("mnuBuscarCita")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("Texto No encontrado         "));
    }

    void theListIsWrittenEvenWhenThePrintoutIsCancelled()
    {
        Fixture f;
        test::writeBytes(anniversaryFile(f, "0315.dat"), "Ana");
        f.load();
        f.action("mnuIngles")->trigger();
        // The print dialog is modal and opens inside trigger, so a zero-delay timer is queued
        // first to press Esc on it once its event loop runs.
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        f.action("mnuImpCita")->trigger();
        // The list is written before printing is asked for, in English form after mnuIngles: a
        // capitalised heading and month-day order.
        QCOMPARE(test::readBytes(f.paths.anniversaryListFile()),
                 QByteArray("ANNIVERSARIES AND BIRTHDAY\r\n\r\n<< 03-15 >>\r\nAna\r\n\r\n"));
        QCOMPARE(f.printers.printouts, 0);
    }
};

// Creates the application and runs each private slot as a test.
QTEST_MAIN(AnniversariesTest)
#include "tst_anniversaries.moc"
