// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/daycell.h"
#include "calendar/monthgrid.h"
#include "i18n/language.h"

#include "../support/desktopfont.h"
#include "../support/testenvironment.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

using namespace varen;
using calendar::MonthGrid;

class MonthGridTest : public QObject {
    Q_OBJECT

private:
    // The grid is a child of the window, so the window deletes it. The constructor gives it the
    // twelve month names, a day font, and black for ordinary days with red for Saturdays and
    // Sundays.
    struct Fixture : test::TestEnvironment {
        QWidget window;
        MonthGrid* grid = new MonthGrid(environment, &window);

        Fixture()
        {
            grid->fillLists({"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre",
                             "Noviembre", "Diciembre"});
            grid->setDayFont(QStringLiteral("Courier"), QStringLiteral("10"));
            grid->setDayColors(Qt::black, Qt::red);
        }
        template <typename T> T* child(const QString& name) const { return window.findChild<T*>(name); }
        QLabel* cell(int index) const { return child<QLabel>(QStringLiteral("ARRDias(%1)").arg(index)); }
        // firstDayColumn is the 1-based column of the 1st. With December 2026 and Monday first it
        // is 2, so day 1 maps to cell 1 and day 13 to cell 13.
        QLabel* cellOfDay(int day) const { return cell(grid->firstDayColumn() + day - 2); }
        void click(const char* button) const
        {
            QTest::mouseClick(child<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
        }
        // The month list's text and the year text together, e.g. "Diciembre 2026".
        QString shown() const { return child<QComboBox>(QStringLiteral("cmbMes"))->currentText() + u' ' + grid->yearText(); }
    };

    // Opens the list and clicks one of its entries, as the user would.
    static void choose(QComboBox* list, int index)
    {
        // QVERIFY inside this helper returns only from it. Callers check QTest::currentTestFailed
        // afterwards.
        list->showPopup();
        QAbstractItemView* view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        // The click is retried until the popup hides, for up to 5000 ms.
        const QModelIndex entry = view->model()->index(index, list->modelColumn());
        view->scrollTo(entry);
        // The list ignores a release that comes too soon after it opened (the opening click's).
        QTRY_VERIFY_WITH_TIMEOUT(
            (QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center()), !view->isVisible()),
            5000);
    }

private Q_SLOTS:
    void goingToTodayShowsTheMonthAndOpensToday()
    {
        Fixture f;
        QSignalSpy clicks(f.grid, &MonthGrid::dayCellClicked);
        // Going to today emits a single dayCellClicked for today's cell. It does not select the
        // cell itself.
        f.grid->goToToday();
        QCOMPARE(f.shown(), QStringLiteral("Diciembre 2026"));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().first().toInt(), f.grid->todayCell());
        QLabel* today = f.cellOfDay(13);
        QCOMPARE(today->text(), QStringLiteral("13"));
        QVERIFY(today->font().bold());
        QVERIFY(today->autoFillBackground());
        // Today is drawn bold on a cyan background filled in by the label.
        QCOMPARE(today->palette().color(QPalette::Window), QColor(0, 255, 255));
        QCOMPARE(f.cellOfDay(12)->palette().color(QPalette::WindowText), QColor(Qt::red)); // a Saturday
        QCOMPARE(f.cellOfDay(14)->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(f.cell(0)->text().isEmpty()); // 1 December 2026 is a Tuesday
        QCOMPARE(f.cell(1)->text(), QStringLiteral("1"));
    }

    void daysWithNotesAndAnniversariesAreMarked()
    {
        Fixture f;
        // Only names made of eight digits and a lowercase .dat mark a day. Here the 1st and 25th
        // are marked; "20261203.DAT" is not, nor is a folder named "20261204.dat".
        for (const char* note : {"20261201.dat", "20261225.dat", "20261125.dat", "notes.dat", "2026x.dat", "20261203.DAT"})
            test::writeBytes(f.paths.notesFolder + QString::fromLatin1(note), "x");
        test::writeBytes(f.paths.anniversariesFolder + QStringLiteral("1225.dat"), "Navidad");
        QDir().mkdir(f.paths.notesFolder + QStringLiteral("20261204.dat"));
        f.grid->goToToday();
        // actualizaCombo is called after goToToday, before the marks are checked.
        f.grid->actualizaCombo();

        QVERIFY(f.cellOfDay(1)->font().bold() && f.cellOfDay(1)->font().underline());
        QVERIFY(!f.cellOfDay(3)->font().underline());
        QVERIFY(!f.cellOfDay(4)->font().underline());
        QLabel* christmas = f.cellOfDay(25);
        QVERIFY(christmas->font().bold() && christmas->font().underline());
        // The 25th has both a note and the 1225 anniversary. It is drawn bold, underlined and in
        // white.
        QCOMPARE(christmas->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(f.grid->hasNotesBeforeToday());
        QVERIFY(!f.grid->noNotes());

        // The 1225 anniversary applies only to December, so 25 January 2027 is drawn plain black.
        f.click("Command10"); // January 2027: no notes, but the anniversaries of another month are not shown
        QVERIFY(!f.cellOfDay(25)->font().underline());
        QCOMPARE(f.cellOfDay(25)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void theButtonsStepByMonthAndYearWithoutBounds()
    {
        Fixture f;
        f.grid->goToToday();
        QSignalSpy closed(f.grid, &MonthGrid::dayClosed);
        QSignalSpy saves(f.grid, &MonthGrid::saveNoteIfDirtyRequested);
        // Command10 steps to the next month, Command12 back one month, Command11 back one year,
        // and Command9 forward one year. Every step closes the open day and asks for a dirty note
        // to be stored.
        f.click("Command10");
        QCOMPARE(f.shown(), QStringLiteral("Enero 2027"));
        QVERIFY(closed.size() >= 1);
        QVERIFY(saves.size() >= 1);
        f.click("Command12");
        QCOMPARE(f.shown(), QStringLiteral("Diciembre 2026"));
        f.click("Command12");
        QCOMPARE(f.shown(), QStringLiteral("Noviembre 2026"));
        f.click("Command11");
        QCOMPARE(f.shown(), QStringLiteral("Noviembre 2025"));
        f.click("Command9");
        QCOMPARE(f.shown(), QStringLiteral("Noviembre 2026"));
        QVERIFY(f.grid->selectedCell() < 0); // every change closes the open day

        // The buttons are not limited by the year list, which ends at 2100: December 2100 steps to
        // January 2101, and Command9 then gives 2102.
        f.grid->setYearText(QStringLiteral("2100"));
        f.child<QComboBox>(QStringLiteral("cmbMes"))->setCurrentIndex(11);
        f.click("Command10");
        QCOMPARE(f.shown(), QStringLiteral("Enero 2101"));
        QCOMPARE(f.cell(5)->text(), QStringLiteral("1")); // 1 January 2101 is a Saturday
        f.click("Command9");
        QCOMPARE(f.grid->yearText(), QStringLiteral("2102"));
    }

    void choosingAYearFromTheListRedrawsTheMonth()
    {
        Fixture f;
        f.grid->goToToday();
        auto* years = f.child<QComboBox>(QStringLiteral("cmbAnio"));
        // The year list holds 1900 to 2100, which is 201 entries.
        QCOMPARE(years->count(), 201);
        QCOMPARE(years->itemText(0), QStringLiteral("1900"));
        QCOMPARE(years->itemText(200), QStringLiteral("2100"));
        years->setCurrentIndex(years->findText(QStringLiteral("2000")));
        // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user choice
        // would send it.
        Q_EMIT years->activated(years->currentIndex());
        QCOMPARE(f.grid->yearText(), QStringLiteral("2000"));
        QCOMPARE(f.cellOfDay(31)->text(), QStringLiteral("31"));
        QCOMPARE(f.grid->firstDayColumn(), 5);    // 1 December 2000 is a Friday
        QVERIFY(!f.cellOfDay(13)->font().bold()); // today's mark stays in 2026
    }

    void everyChoiceFromAListRedrawsTheMonthOnce()
    {
        struct Case {
            const char* list;
            const char* entry; // the entry chosen
            const char* shown;
        };
        // Choosing the month or year already shown must still redraw once. It closes the open day
        // exactly once and marks days exactly once.
        const Case cases[] = {
            {"cmbMes", "Diciembre", "Diciembre 2026"}, // the month already shown
            {"cmbMes", "Marzo", "Marzo 2026"},
            {"cmbAnio", "2026", "Diciembre 2026"}, // the year already shown
            {"cmbAnio", "2001", "Diciembre 2001"},
        };
        for (const Case& c : cases) {
            Fixture f;
            f.window.show();
            f.grid->goToToday();
            f.grid->selectCell(f.grid->todayCell());
            auto* list = f.child<QComboBox>(QString::fromLatin1(c.list));
            QSignalSpy closed(f.grid, &MonthGrid::dayClosed);
            QSignalSpy marked(f.grid, &MonthGrid::daysMarked);
            choose(list, list->findText(QString::fromLatin1(c.entry)));
            if (QTest::currentTestFailed())
                return;
            const QString which = QString::fromLatin1(c.list) + u' ' + QString::fromLatin1(c.entry);
            QVERIFY2(closed.size() == 1, qPrintable(which + QStringLiteral(": redrawn %1 times").arg(closed.size())));
            QVERIFY2(marked.size() == 1, qPrintable(which));
            QCOMPARE(f.shown(), QString::fromLatin1(c.shown));
            QCOMPARE(f.grid->selectedCell(), -1); // the open day is closed
        }
    }

    void theWheelOverAClosedListChangesNothing()
    {
        Fixture f;
        f.window.show();
        f.grid->goToToday();
        auto* years = f.child<QComboBox>(QStringLiteral("cmbAnio"));
        QSignalSpy closed(f.grid, &MonthGrid::dayClosed);
        // The year list is editable, so its line edit gets the wheel as well. Neither direction of
        // the wheel may change the month or close a day.
        for (QWidget* target : {static_cast<QWidget*>(f.child<QComboBox>(QStringLiteral("cmbMes"))), static_cast<QWidget*>(years),
                                static_cast<QWidget*>(years->lineEdit())}) {
            for (const int delta : {120, -120}) {
                const QPointF at = QRectF(target->rect()).center();
                QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(target, &wheel);
            }
        }
        QCOMPARE(f.shown(), QStringLiteral("Diciembre 2026"));
        QCOMPARE(closed.size(), 0);
    }

    void keysTypedIntoTheListsBeepAndChangeNothing()
    {
        Fixture f;
        f.grid->goToToday();
        for (const char* list : {"cmbAnio", "cmbMes"}) {
            auto* combo = f.child<QComboBox>(QString::fromLatin1(list));
            const int beepsBefore = f.sound.beeps;
            QTest::keyClick(combo, Qt::Key_1);
            QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_A);
            // Each of the three keys beeps once in each list, and none of them changes the month.
            QCOMPARE(f.sound.beeps, beepsBefore + 3);
        }
        QCOMPARE(f.shown(), QStringLiteral("Diciembre 2026"));
    }

    void theWeekCanStartOnSunday()
    {
        Fixture f;
        f.grid->goToToday();
        QSignalSpy layouts(f.grid, &MonthGrid::weekStartChanged);
        f.grid->setSundayFirst();
        QCOMPARE(layouts.size(), 1);
        // Sunday-first puts lblDomingo at x 3 and lblLunes at x 45. After returning to Monday
        // first, lblDomingo sits at x 255.
        QCOMPARE(f.child<QLabel>(QStringLiteral("lblDomingo"))->x(), 45 / 15);
        QCOMPARE(f.child<QLabel>(QStringLiteral("lblLunes"))->x(), 675 / 15);
        // The 1st is a Tuesday: column 3 with Sunday first. Day 13 therefore maps to cell 3 + 13 -
        // 2 = 14.
        QCOMPARE(f.grid->firstDayColumn(), 3); // Tuesday is the third day of a week that starts on Sunday
        QCOMPARE(f.cellOfDay(13)->palette().color(QPalette::WindowText), QColor(Qt::red)); // a Sunday, in column 1
        QCOMPARE(f.grid->cellOfDate(QDate(2026, 12, 13)), 14);

        // March 2026 begins on a Sunday: 31 days in cells 0 to 30, and 6 to 36 when Monday comes first.
        f.grid->setYearText(QStringLiteral("2026"));
        // Setting the month list's index redraws the grid with the year text already set. March
        // 2026 starts on a Sunday.
        f.child<QComboBox>(QStringLiteral("cmbMes"))->setCurrentIndex(2);
        QCOMPARE(f.cell(0)->text(), QStringLiteral("1"));
        QCOMPARE(f.cell(30)->text(), QStringLiteral("31"));
        f.grid->setMondayFirst();
        QCOMPARE(f.cell(6)->text(), QStringLiteral("1"));
        QCOMPARE(f.cell(36)->text(), QStringLiteral("31"));
        QCOMPARE(f.child<QLabel>(QStringLiteral("lblDomingo"))->x(), 3825 / 15);
    }

    void aClickOnACellIsReportedAndTheSelectionGetsABorder()
    {
        Fixture f;
        f.grid->goToToday();
        QSignalSpy clicks(f.grid, &MonthGrid::dayCellClicked);
        // A click only reports the cell. The frame appears once selectCell is called with it, and
        // it moves off the previous day.
        QTest::mouseClick(f.cellOfDay(20), Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        f.grid->selectCell(clicks.first().first().toInt());
        QCOMPARE(f.cellOfDay(20)->frameShape(), QFrame::Box);
        QCOMPARE(f.cellOfDay(13)->frameShape(), QFrame::NoFrame);
        QCOMPARE(f.grid->dateOfCell(f.grid->selectedCell()), QDate(2026, 12, 20));
        // A cell with no day has a null date.
        QVERIFY(f.grid->dateOfCell(0).isNull());
    }

    void eachDayIsNamedByItsWholeDateInTheOrganisersLanguage()
    {
        Fixture f;
        f.grid->goToToday();
        const auto spoken = [&](int day) {
            QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(f.cellOfDay(day));
            return cell ? cell->text(QAccessible::Name) : QString();
        };
        i18n::setCurrentLanguage(i18n::Language::English);
        // The accessible names are built when the month is laid out, so each language change needs
        // a fresh layOutMonth.
        f.grid->layOutMonth();
        QCOMPARE(spoken(14), QStringLiteral("Monday, 14 December 2026"));
        i18n::setCurrentLanguage(i18n::Language::Spanish);
        f.grid->layOutMonth();
        QCOMPARE(spoken(14), QStringLiteral("lunes, 14 de diciembre de 2026"));
        QVERIFY(QAccessible::queryAccessibleInterface(f.cell(0))->text(QAccessible::Name).isEmpty()); // no day there

        // The open day, which the frame shows, is said as such; only that one.
        const auto described
            = [&](int day) { return QAccessible::queryAccessibleInterface(f.cellOfDay(day))->text(QAccessible::Description); };
        // Only the selected cell carries the "Día abierto" description. Selecting the 20th clears
        // it from the 14th.
        f.grid->selectCell(f.grid->cellOfDate(QDate(2026, 12, 14)));
        QCOMPARE(described(14), QStringLiteral("Día abierto"));
        f.grid->selectCell(f.grid->cellOfDate(QDate(2026, 12, 20)));
        QCOMPARE(described(20), QStringLiteral("Día abierto"));
        QCOMPARE(described(14), QString());

        // With the grid focused, the open day is the focused object; the keys move that focus.
        const auto focused = [&](int day) { return QAccessible::queryAccessibleInterface(f.cellOfDay(day))->state().focused; };
        QVERIFY(!focused(20));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.grid->setFocus();
        QTRY_VERIFY(focused(20));
        // Keys report moves as clicks, so connecting clicks to selectCell lets the focus follow
        // the open day.
        connect(f.grid, &MonthGrid::dayCellClicked, f.grid, &MonthGrid::selectCell);
        QTest::keyClick(f.grid, Qt::Key_Right);
        QVERIFY(focused(21));
        QVERIFY(!focused(20));
        f.grid->clearFocus();
        QVERIFY(!focused(21));
    }

    void theMonthButtonsAndListsShowTheirTextsWholeAtAnyDesktopTypeSize_data()
    {
        QTest::addColumn<qreal>("desktopPoints");
        QTest::newRow("usual") << 9.0;
        QTest::newRow("larger") << 12.0;
        QTest::newRow("large") << 16.0;
    }

    void theMonthButtonsAndListsShowTheirTextsWholeAtAnyDesktopTypeSize()
    {
        QFETCH(qreal, desktopPoints);
        const test::DesktopFont font(desktopPoints);
        Fixture f;
        f.grid->layOutMonth();
        for (const char* name : {"Command11", "Command12", "Command10", "Command9"}) {
            auto* button = f.child<QPushButton>(QString::fromLatin1(name));
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room.width(), name);
            QVERIFY2(button->fontMetrics().height() <= room.height(), name);
            // At 9 points or less the buttons keep the desktop font size. At larger sizes only the
            // fit of their text is checked.
            if (desktopPoints <= 9) // on the usual desktop they keep its size
                QCOMPARE(button->font().pointSizeF(), desktopPoints);
        }
        for (const char* name : {"cmbMes", "cmbAnio"}) {
            auto* list = f.child<QComboBox>(QString::fromLatin1(name));
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            // Each text is checked only in the list that contains it: "Septiembre" in cmbMes and
            // "2026" in cmbAnio.
            for (const QString& text : {QStringLiteral("Septiembre"), QStringLiteral("2026")})
                if (list->findText(text) >= 0)
                    QVERIFY2(list->fontMetrics().horizontalAdvance(text) <= room.width(), qPrintable(text));
            if (desktopPoints <= 9)
                QCOMPARE(list->font().pointSizeF(), desktopPoints);
        }
    }

    void theKeysMoveTheOpenDayAcrossMonthsAndEnterAsksForItsNote()
    {
        Fixture f;
        // What the open-day keeper does with a click: the day becomes the selected one.
        connect(f.grid, &MonthGrid::dayCellClicked, f.grid, &MonthGrid::selectCell);
        f.grid->goToToday(); // Sunday 13 December 2026
        const struct {
            Qt::Key key;
            QDate open;
        } steps[] = {
            {Qt::Key_Right, {2026, 12, 14}}, {Qt::Key_Down, {2026, 12, 21}},    {Qt::Key_Down, {2026, 12, 28}},
            {Qt::Key_Down, {2027, 1, 4}},    {Qt::Key_Up, {2026, 12, 28}},      {Qt::Key_Right, {2026, 12, 29}},
            {Qt::Key_Right, {2026, 12, 30}}, {Qt::Key_Right, {2026, 12, 31}},   {Qt::Key_Right, {2027, 1, 1}},
            {Qt::Key_Left, {2026, 12, 31}},  {Qt::Key_PageDown, {2027, 1, 31}}, {Qt::Key_PageDown, {2027, 2, 28}},
            {Qt::Key_PageUp, {2027, 1, 28}}, {Qt::Key_A, {2027, 1, 28}}, // other keys move nothing
        };
        for (const auto& step : steps) {
            QTest::keyClick(f.grid, step.key);
            QCOMPARE(f.grid->dateOfCell(f.grid->selectedCell()), step.open);
        }
        QCOMPARE(f.shown(), QStringLiteral("Enero 2027"));

        QSignalSpy entered(f.grid, &MonthGrid::dayEntered);
        // Return asks for the open day's note by emitting dayEntered once.
        QTest::keyClick(f.grid, Qt::Key_Return);
        QCOMPARE(entered.size(), 1);

        // The open day may refuse to leave its month (its note could not be stored): nothing moves.
        f.grid->setLeaveGuard([] { return false; });
        QTest::keyClick(f.grid, Qt::Key_PageDown);
        QCOMPARE(f.shown(), QStringLiteral("Enero 2027"));
        QCOMPARE(f.grid->dateOfCell(f.grid->selectedCell()), QDate(2027, 1, 28));
    }
};

QTEST_MAIN(MonthGridTest)
#include "tst_monthgrid.moc"
