// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

// The tests take 13 December 2026 as today, as their keys for "today" and "tomorrow" show. Every
// widget is found by its object name, so renaming a widget on the form breaks these helpers.
class AgendaTest : public QObject {
    Q_OBJECT

    static QLineEdit* slot(const Fixture& f, int k)
    {
        // There are 36 slots, k from 0 to 35, each half an hour long and starting at 06:00. Slot k
        // therefore begins 30·k minutes after six: slot 15 at 13:30, slot 35 at 23:30.
        return f.window->findChild<QLineEdit*>(QStringLiteral("Text15(%1)").arg(k));
    }
    // The label beside each slot shows its time, and its background colour shows whether the slot
    // holds text.
    static QLabel* label(const Fixture& f, int k) { return f.window->findChild<QLabel*>(QStringLiteral("Label115(%1)").arg(k)); }
    static QString agendaFile(const Fixture& f, const char* key)
    {
        // Agenda files are named like note files: the agenda folder, the eight-digit date key,
        // then ".dat".
        return f.paths.agendaFolder + QString::fromLatin1(key) + QStringLiteral(".dat");
    }
    static void showAgenda(Fixture& f)
    {
        auto* tabs = f.window->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        // Tab 1 is the agenda. Clicking the centre of its tab goes through the tab bar as a user
        // would, and the first showing is what creates the slot widgets.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    }

private Q_SLOTS:
    void aScreenReaderSaysEachSlotsTimeAndNamesTheNote()
    {
        Fixture f;
        f.load();
        showAgenda(f);
        const auto spoken
            = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
        // By the half-hour rule, slot 0 is 06:00, slot 1 is 06:30 and slot 35 is 23:30. The screen
        // reader is given the full time, not the shortened label text.
        const std::pair<int, const char*> times[] = {{0, "06:00"}, {1, "06:30"}, {35, "23:30"}};
        for (const auto& [k, time] : times)
            QCOMPARE(spoken(slot(f, k)), QString::fromLatin1(time));
        QCOMPARE(spoken(f.note()), QStringLiteral("Nota del día"));
        f.action("mnuIngles")->trigger();
        // QTRY_COMPARE leaves time for the caption to change after the menu action returns.
        QTRY_COMPARE(spoken(f.note()), QStringLiteral("Note of the day"));
    }

    // Up and Down walk the slots from the keyboard, and the list scrolls so that the slot with
    // the focus stands whole on the page.
    void upAndDownWalkTheSlotsAndTheListFollows()
    {
        Fixture f;
        f.load();
        // The window is shown and made active because key presses and focus changes only reach the
        // widgets of an active window.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.openDay(13);
        showAgenda(f);
        slot(f, 0)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), slot(f, 0));
        QWidget* page = slot(f, 0)->parentWidget();
        // A slot stands whole when its geometry, in its parent page's coordinates, lies between 0
        // and the page height. The slots move inside the page as the list scrolls, so a slot above
        // the view has a negative top.
        const auto standsWhole = [&](int k) {
            const QRect shown = slot(f, k)->geometry();
            return shown.top() >= 0 && shown.bottom() <= page->height();
        };
        // Thirty-five presses of Down walk slots 1 to 35. After each press, focus must have moved
        // by exactly one slot and the list must show that slot whole.
        for (int k = 1; k < 36; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), slot(f, k));
            QVERIFY2(standsWhole(k), qPrintable(QString::number(k)));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), slot(f, 35)); // the last stays
        // Up walks back from 34 to 0 with the same checks.
        for (int k = 34; k >= 0; --k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), slot(f, k));
            QVERIFY2(standsWhole(k), qPrintable(QString::number(k)));
        }
    }

    void theSlotsShowTheirTimesAndTheirTexts()
    {
        Fixture f;
        // The file is a run of markers [00] to [35], each followed by its slot's text up to the
        // next marker. Here only slot 6 holds text.
        test::writeBytes(agendaFile(f, "20261213"),
                         "[00][01][02][03][04][05][06]Dentist[07][08][09][10][11][12][13][14][15][16][17][18][19][20][21][22][23]"
                         "[24][25][26][27][28][29][30][31][32][33][34][35]");
        f.load();
        showAgenda(f);
        // Label 0 shows the full time. Half-hour labels show only "  :30", with two spaces in the
        // hour's place, so labels 1 and 35 read the same.
        QCOMPARE(label(f, 0)->text(), QStringLiteral("06:00"));
        QCOMPARE(label(f, 1)->text(), QStringLiteral("  :30"));
        QCOMPARE(label(f, 35)->text(), QStringLiteral("  :30"));
        QCOMPARE(slot(f, 6)->text(), QStringLiteral("Dentist"));
        // A red background marks a slot with text, and a black one marks an empty slot.
        QCOMPARE(label(f, 6)->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(label(f, 7)->palette().color(QPalette::Window), QColor(Qt::black));
        // Loading a file does not count as a change, so leaving the day writes nothing back.
        QVERIFY(!f.window->openDay().agendaDirty);

        // The whole list can be scrolled to its last slot.
        auto* scroll = f.window->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        // The scroll bar's range and steps are fixed values. At its maximum, the last slot lies
        // wholly inside the page and the first lies above it.
        QCOMPARE(scroll->maximum(), 125);
        QCOMPARE(scroll->pageStep(), 20);
        QCOMPARE(scroll->singleStep(), 5);
        scroll->setValue(scroll->maximum());
        QWidget* page = slot(f, 35)->parentWidget();
        QVERIFY(page->rect().contains(slot(f, 35)->geometry()));
        QVERIFY(slot(f, 0)->geometry().bottom() < 0);
    }

    void changesAreStoredInTheirDaysFileEvenAfterAMonthChange()
    {
        Fixture f;
        f.load();
        showAgenda(f);
        // Typing marks the day's agenda as changed and turns the slot's label red at once, before
        // anything is stored.
        QTest::keyClicks(slot(f, 15), QStringLiteral("  Meeting  "));
        QVERIFY(f.window->openDay().agendaDirty);
        QCOMPARE(label(f, 15)->palette().color(QPalette::Window), QColor(Qt::red));
        QTest::mouseClick(f.window->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton); // January 2027
        // Changing the month hides the slots but does not store the agenda yet. The file of 13
        // December only appears once a day of the new month is opened, and it still goes to its
        // own day's file.
        QVERIFY(!slot(f, 15)->isVisible());
        QVERIFY(!QFileInfo::exists(agendaFile(f, "20261213")));
        f.openDay(5);
        // Fifteen empty markers [00] to [14] take four bytes each, so [15] starts at 15·4 = 60.
        // Its text is stored trimmed to "Meeting", and 4 + 7 + 4 + 4 = 19 bytes cover it and the
        // next two markers.
        QCOMPARE(test::readBytes(agendaFile(f, "20261213")).mid(60, 19), QByteArray("[15]Meeting[16][17]"));
        // Opening 5 January makes no file for it, because its agenda is empty.
        QVERIFY(!QFileInfo::exists(agendaFile(f, "20270105")));
        QVERIFY(slot(f, 15)->text().isEmpty()); // the new day's own (empty) agenda

        // Back on the first day, emptying its only entry deletes its file when the day is left.
        f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"))->setCurrentIndex(11);
        // The year is typed after December is chosen. Setting the combo to the index it already
        // holds would signal no change, so it goes through November and back to December once the
        // year reads 2026.
        f.grid()->setYearText(QStringLiteral("2026"));
        f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"))->setCurrentIndex(10);
        f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"))->setCurrentIndex(11);
        f.openDay(13);
        QCOMPARE(slot(f, 15)->text(), QStringLiteral("Meeting"));
        // Clearing the only entry leaves the agenda empty, so leaving the day deletes the file
        // instead of writing empty markers.
        slot(f, 15)->clear();
        f.openDay(14);
        QVERIFY(!QFileInfo::exists(agendaFile(f, "20261213")));
    }

    void whatTheAgendaHoldsBeforeItFirstShowsIsWhatItShows()
    {
        // The slots are made when the agenda first shows: what was loaded before, and whether it
        // may be changed, are theirs from the start.
        Fixture f;
        // The "=" in slot 5 makes the file one the reader cannot take apart, so the whole agenda
        // is shown read-only, although its text is still displayed.
        test::writeBytes(agendaFile(f, "20261213"), "[00]six[05]a=b");
        test::writeBytes(agendaFile(f, "20261214"), "[02]seven");
        f.load();
        // Before the tab is first shown, no slot widget exists at all.
        QVERIFY(!f.window->findChild<QLineEdit*>(QStringLiteral("Text15(0)"))); // none made yet
        showAgenda(f);
        QCOMPARE(slot(f, 0)->text(), QStringLiteral("six"));
        QCOMPARE(slot(f, 5)->text(), QStringLiteral("a=b"));
        QVERIFY(slot(f, 0)->isReadOnly()); // an agenda that cannot be taken apart is kept as it is
        QCOMPARE(label(f, 0)->palette().color(QPalette::Window), QColor(Qt::red));
        // The next day's file is plain, so its slots are editable again.
        f.openDay(14);
        QCOMPARE(slot(f, 2)->text(), QStringLiteral("seven"));
        QVERIFY(!slot(f, 2)->isReadOnly());
    }

    void closingStoresTheAgenda()
    {
        Fixture f;
        f.load();
        showAgenda(f);
        QTest::keyClicks(slot(f, 0), QStringLiteral("Gym"));
        f.window->close();
        // Closing the window writes the open day's agenda, with "Gym" right after [00] and before
        // [01].
        QVERIFY(test::readBytes(agendaFile(f, "20261213")).startsWith("[00]Gym[01]"));
    }

    void markersCannotBeTypedOrPasted()
    {
        Fixture f;
        f.load();
        showAgenda(f);
        // Brackets and equals signs are removed both when typed and when pasted. A stored "[20]"
        // would otherwise be read as the marker of slot 20.
        QTest::keyClicks(slot(f, 3), QStringLiteral("a[b]=c"));
        QCOMPARE(slot(f, 3)->text(), QStringLiteral("abc"));
        QApplication::clipboard()->setText(QStringLiteral("see [20] later"));
        slot(f, 4)->setFocus();
        slot(f, 4)->paste();
        QCOMPARE(slot(f, 4)->text(), QStringLiteral("see 20 later"));
        // Leaving the day and coming back reloads it from the file. Slot 4 keeps the cleaned text
        // and slot 20 stays empty, which shows that no marker got into the file.
        f.openDay(14);
        f.openDay(13);
        QCOMPARE(slot(f, 4)->text(), QStringLiteral("see 20 later"));
        QCOMPARE(slot(f, 20)->text(), QString());
    }

    void aDoubleClickTurnsASlotOfATimeToComeIntoAnAlarm()
    {
        Fixture f;
        f.load();
        // Today is the 13th, so 13:30 on the 14th lies ahead.
        f.openDay(14); // tomorrow
        showAgenda(f);
        QTest::keyClicks(slot(f, 15), QStringLiteral("Call the bank "));
        QTest::mouseDClick(slot(f, 15), Qt::LeftButton);
        // The alarm file is named by the date key plus the slot's hour and minute: 14 December
        // 2026 at 13:30 gives 202612141330.dat. It holds the time, CR LF, then the slot's text
        // untrimmed, with its trailing space kept.
        const QString alarm = f.paths.alarmsFolder + QStringLiteral("202612141330.dat");
        QCOMPARE(test::readBytes(alarm), QByteArray("13:30\r\nCall the bank "));
        QCOMPARE(f.dialogs.shown.size(), 1);
        // The confirmation shows the date with dashes and the time, then a blank line and the
        // text, under the title ALARMA.
        QCOMPARE(f.dialogs.shown.last().text, QStringLiteral("2026-12-14 13:30\r\n\r\nCall the bank "));
        QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("ALARMA"));

        // An alarm for that minute exists: the question comes first, and No keeps it.
        slot(f, 15)->setText(QStringLiteral("Other"));
        // The answer is queued before the double click that asks for it.
        f.dialogs.answers << core::MessageAnswer::No;
        QTest::mouseDClick(slot(f, 15), Qt::LeftButton);
        // A second alarm for the same minute finds the existing file and asks Yes/No before
        // writing. No leaves the old text in place, and Yes then replaces it with "Other".
        QCOMPARE(f.dialogs.shown.last().buttons, core::MessageButtons::YesNo);
        QVERIFY(f.dialogs.shown.last().text.startsWith(QStringLiteral("YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA\r\n\r\n")));
        QCOMPARE(test::readBytes(alarm), QByteArray("13:30\r\nCall the bank "));
        f.dialogs.answers << core::MessageAnswer::Yes;
        QTest::mouseDClick(slot(f, 15), Qt::LeftButton);
        QCOMPARE(test::readBytes(alarm), QByteArray("13:30\r\nOther"));

        // An empty slot does nothing.
        const int shown = f.dialogs.shown.size();
        // A double click on an empty slot shows no dialog and makes no file.
        QTest::mouseDClick(slot(f, 16), Qt::LeftButton);
        QCOMPARE(f.dialogs.shown.size(), shown);
    }

    void aSlotHoldsTextWhenItHoldsAnythingButSpaces()
    {
        struct Case {
            int slot;
            const char* text;
            bool filled;
            const char* alarm; // the alarm file a double click makes, if any
        };
        // Slots 14 to 17 are 13:00 to 14:30 on the 14th. Only a text made wholly of ASCII spaces
        // counts as empty: a tab or a no-break space counts as text, turns the label red and lets
        // a double click make an alarm.
        const Case cases[] = {
            {14, "   ", false, nullptr},
            {15, "\t", true, "202612141330.dat"},
            {16, "\xc2\xa0", true, "202612141400.dat"}, // a no-break space
            {17, " x ", true, "202612141430.dat"},
        };
        Fixture f;
        f.load();
        f.openDay(14); // tomorrow
        showAgenda(f);
        for (const Case& c : cases) {
            slot(f, c.slot)->setText(QString::fromUtf8(c.text));
            const QColor expected = c.filled ? QColor(Qt::red) : QColor(Qt::black);
            QVERIFY2(label(f, c.slot)->palette().color(QPalette::Window) == expected, c.text);
            QTest::mouseDClick(slot(f, c.slot), Qt::LeftButton);
            // For the all-space case, the path checked is the file its slot would have made at
            // 13:00, and it must be absent.
            const QString made = f.paths.alarmsFolder + QString::fromLatin1(c.alarm ? c.alarm : "202612141300.dat");
            QVERIFY2(QFileInfo::exists(made) == (c.alarm != nullptr), c.text);
        }
    }

    void aSlotOfThePastMakesNoAlarmAndAsksNothing()
    {
        Fixture f;
        f.load();
        showAgenda(f);
        // Both clicks fall in the past: yesterday at 13:30, and today at 09:30, so the fixture's
        // clock stands between 09:30 and 10:30. A past slot silently makes no alarm and shows no
        // message.
        for (const auto& [day, slotIndex] : {std::pair(12, 15), std::pair(13, 7)}) { // yesterday 13:30; today 09:30, before 10:00
            f.openDay(day);
            slot(f, slotIndex)->setText(QStringLiteral("Too late"));
            QTest::mouseDClick(slot(f, slotIndex), Qt::LeftButton);
        }
        QVERIFY(QDir(f.paths.alarmsFolder).isEmpty());
        QVERIFY(f.dialogs.shown.isEmpty());
        f.openDay(13);
        // Slot 9 is 10:30, later the same day, so its alarm is made.
        slot(f, 9)->setText(QStringLiteral("Later today")); // 10:30
        QTest::mouseDClick(slot(f, 9), Qt::LeftButton);
        QVERIFY(QFileInfo::exists(f.paths.alarmsFolder + QStringLiteral("202612131030.dat")));
    }

    void pastAgendasAreCleanedAtStartWhenMaintenanceIsOn()
    {
        // With AgendaMantener set to "1", loading deletes agenda files dated before today and
        // keeps today's and tomorrow's. With "0", nothing is deleted. The menu check mirrors the
        // stored setting either way.
        for (const char* setting : {"1", "0"}) {
            Fixture f;
            f.settings.write(QStringLiteral("AgendaMantener"), QString::fromLatin1(setting));
            for (const char* key : {"20261212", "20261213", "20261214"})
                test::writeBytes(agendaFile(f, key), "[00]x");
            f.load();
            const bool maintained = QByteArray(setting) == "1";
            QCOMPARE(QFileInfo::exists(agendaFile(f, "20261212")), !maintained);
            QVERIFY(QFileInfo::exists(agendaFile(f, "20261213")));
            QVERIFY(QFileInfo::exists(agendaFile(f, "20261214")));
            QCOMPARE(f.action("mnuMantener")->isChecked(), maintained);
        }
        Fixture fresh;
        fresh.load();
        // With no stored setting, loading writes "1", so maintenance starts on.
        QCOMPARE(fresh.settings.read(QStringLiteral("AgendaMantener")), QStringLiteral("1"));

        // Switching it on cleans at once; off is stored.
        Fixture later;
        later.settings.write(QStringLiteral("AgendaMantener"), QStringLiteral("0"));
        test::writeBytes(agendaFile(later, "20261201"), "[00]x");
        later.load();
        // Each trigger toggles the setting. Turning it on cleans past agendas at once, and turning
        // it off stores "0".
        later.action("mnuMantener")->trigger();
        QCOMPARE(later.settings.read(QStringLiteral("AgendaMantener")), QStringLiteral("1"));
        QVERIFY(!QFileInfo::exists(agendaFile(later, "20261201")));
        later.action("mnuMantener")->trigger();
        QCOMPARE(later.settings.read(QStringLiteral("AgendaMantener")), QStringLiteral("0"));
    }

    void deletingNotesBeforeTodayKeepsTodayLaterNotesAndAgendas()
    {
        Fixture f;
        for (const char* key : {"20261201", "20261212", "20261213", "20261220"})
            test::writeBytes(f.noteFile(key), "note");
        test::writeBytes(agendaFile(f, "20261212"), "[00]x");
        // Maintenance is off, so the past agenda survives loading. Its survival after the deletion
        // then shows that deleting notes leaves agendas alone.
        f.settings.write(QStringLiteral("AgendaMantener"), QStringLiteral("0"));
        f.load();
        f.dialogs.answers << core::MessageAnswer::No;
        // The first answer is No: the warning is shown and no file is touched.
        f.action("mnuAnterior")->trigger();
        QVERIFY(QFileInfo::exists(f.noteFile("20261201")));
        QCOMPARE(f.dialogs.shown.last().icon, core::MessageIcon::Exclamation);
        QCOMPARE(f.dialogs.shown.last().text,
                 QStringLiteral("Se eliminarán todos las notas anteriores a hoy...\r\n¿Quieres borrarlas?"));

        f.dialogs.answers << core::MessageAnswer::Yes;
        // Yes deletes only the notes dated before the 13th and unmarks their days. Today's note
        // and later ones keep their files and marks.
        f.action("mnuAnterior")->trigger();
        QVERIFY(!QFileInfo::exists(f.noteFile("20261201")));
        QVERIFY(!QFileInfo::exists(f.noteFile("20261212")));
        QVERIFY(QFileInfo::exists(f.noteFile("20261213")));
        QVERIFY(QFileInfo::exists(f.noteFile("20261220")));
        QVERIFY(QFileInfo::exists(agendaFile(f, "20261212")));
        QVERIFY(!f.marked(12));
        QVERIFY(f.marked(20));
    }

    void deletingAllNotesUnmarksTheGridAndLeavesAgendas()
    {
        Fixture f;
        for (const char* key : {"20261201", "20261213", "20261220"})
            test::writeBytes(f.noteFile(key), "note");
        test::writeBytes(agendaFile(f, "20261220"), "[00]x");
        f.load();
        QVERIFY(f.marked(20));
        f.dialogs.answers << core::MessageAnswer::Yes;
        // Deleting all notes empties the notes folder and unmarks every day, keeps agenda files,
        // and reopens today.
        f.action("mnuTodas")->trigger();
        QCOMPARE(f.dialogs.shown.last().text, QStringLiteral("Se eliminarán todos las notas... ¿Quieres borrarlas?"));
        QVERIFY(QDir(f.paths.notesFolder).isEmpty());
        for (int day : {1, 13, 20})
            QVERIFY(!f.marked(day));
        QVERIFY(QFileInfo::exists(agendaFile(f, "20261220")));
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261213")); // today again
    }

    void goToDateOpensTheTypedDay()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20030108"), "in 2003");
        f.load();
        // A date written as day.month.year with dots opens that day and loads its note, even
        // though the prompt's example is eight digits.
        f.dialogs.inputs << QStringLiteral("8.1.2003");
        f.action("mnuIr")->trigger();
        QCOMPARE(f.dialogs.prompts.last(), QStringLiteral("Ir a Fecha ...: Ingrese la fecha a la que quiere ir.(Ej: 08012003)"));
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20030108"));
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("in 2003"));

        // April has no 31st. The month is shown (index 3, counting January as 0), but no day
        // opens, so the note page hides.
        f.dialogs.inputs << QStringLiteral("31/04/2003"); // April 2003 is shown, no day opens
        f.action("mnuIr")->trigger();
        QCOMPARE(f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"))->currentIndex(), 3);
        QVERIFY(!f.note()->isVisible());

        // Day 32 exists in no month, so a critical message repeats the typed input after a blank
        // line.
        f.dialogs.inputs << QStringLiteral("32/01/2003");
        f.action("mnuIr")->trigger();
        QCOMPARE(f.dialogs.shown.last().icon, core::MessageIcon::Critical);
        QCOMPARE(f.dialogs.shown.last().text,
                 QStringLiteral("El valor asignado a Fecha no es una fecha válida.\r\n\r\n32/01/2003"));

        // A bare day number takes the month and year from the clock.
        f.dialogs.inputs << QStringLiteral("7"); // the 7th of the month shown by the clock
        f.action("mnuIr")->trigger();
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261207"));

        const int shown = f.dialogs.shown.size();
        // With no input queued, the prompt counts as cancelled: no message is shown and the open
        // day stays the same.
        f.action("mnuIr")->trigger(); // cancelled
        QCOMPARE(f.dialogs.shown.size(), shown);
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261207"));
    }

    void goToDateIntoTheShownMonthMarksItsDays()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261105"), "note");
        f.load();
        QTest::mouseClick(f.window->findChild<QPushButton*>(QStringLiteral("Command12")), Qt::LeftButton); // November
        QVERIFY(f.marked(5));
        // An impossible day in the shown month redraws November without opening a day, and the
        // redraw marks day 5 again from its note file.
        f.dialogs.inputs << QStringLiteral("31/11/2026"); // the month is drawn again, no day opens
        f.action("mnuIr")->trigger();
        QCOMPARE(f.grid()->displayedMonth(), 11);
        QVERIFY(f.marked(5));
    }
};

QTEST_MAIN(AgendaTest)
#include "tst_agenda.moc"
