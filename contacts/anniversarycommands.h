// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/ownedwindow.h"

#include <QObject>

class QAction;
class QTimer;

namespace varen::calendar {
class DayKeeper;
class MonthGrid;
} // namespace varen::calendar

namespace varen::notetools {
class PrintCommands;
}

namespace varen::contacts {

class frmCita;

// The anniversary commands of the File menu, and the anniversary window that pops up one second
// after a day with an anniversary is opened while the display is on.
class AnniversaryCommands final : public QObject {
    Q_OBJECT
public:
    struct MenuItems {
        QAction* show;  // the display's check item
        QAction* erase; // enabled while the open day's anniversary is shown
    };
    AnniversaryCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, calendar::DayKeeper& day,
                        calendar::MonthGrid& grid, notetools::PrintCommands& printing, MenuItems items,
                        QObject* parent = nullptr);
    ~AnniversaryCommands() override;

    // Loading: the stored display choice ("1" when missing), which shows today's anniversary.
    void applyStoredDisplay();

    void add();             // opens the window for the open day
    void erase();           // deletes the open day's anniversary, without a question
    void find();            // asks for a text and goes through the anniversaries that hold it
    void printList();       // writes "anniver.txt", then prints it
    void toggleDisplay();   // the display's check item was clicked
    void dayLeaving();      // the open day is about to change, or the program ends: the window goes, keeping its edit
    void dayOpened();       // shows the new day's anniversary a second later, when the display is on
    void showAnniversary(); // Timer4
    void setSuspended(bool suspended);
    void cancelPendingNotice(); // the day opened last shows no anniversary
    void closeWindow();         // the window goes, keeping what was typed (an alarm rings)

    frmCita* window() const;

private:
    void openWindow(const QString& file, const QString& text, bool changed = false);
    void keep(const QString& file, const QString& text);
    QString anniversaryFile() const;

    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    calendar::DayKeeper& day_;
    calendar::MonthGrid& grid_;
    notetools::PrintCommands& printing_;
    MenuItems items_;
    QTimer* Timer4 = nullptr; // one second after a day opens: shows its anniversary
    core::OwnedWindow<frmCita> window_;
    bool suspended_ = false;
    bool dueWhileSuspended_ = false;
};

} // namespace varen::contacts
