// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/ownedwindow.h"
#include "notetools/printlayout.h"

#include <QObject>

namespace varen::calendar {
class AgendaPage;
class DayKeeper;
} // namespace varen::calendar

namespace varen::notetools {

class frmImprimir;

// Printing: the open day's note and agenda from the File menu, and any printout another command
// makes (the anniversary list, the contacts), each after the paper window.
class PrintCommands final : public QObject {
    Q_OBJECT
public:
    PrintCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, calendar::DayKeeper& day,
                  calendar::AgendaPage& agenda, QObject* parent = nullptr);
    ~PrintCommands() override;

    void printNote();   // the note box's text as it stands, saved or not
    void printAgenda(); // the 36 slots of the open day
    // Asks for the paper, then prints the text laid out in a box of the given width. False when
    // cancelled or not printed.
    bool print(const QString& text, int boxWidthTwips, QWidget* parent = nullptr);
    // The paper window, if open, goes as if cancelled (an alarm rings).
    void closePaperWindow();

    std::optional<Paper> lastPaper() const { return paper_; }

private:
    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    calendar::DayKeeper& day_;
    calendar::AgendaPage& agenda_;
    core::OwnedWindow<frmImprimir> paperWindow_;
    std::optional<Paper> paper_;
};

} // namespace varen::notetools
