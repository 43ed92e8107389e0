// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/momentwindow.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace varen::reminders {

class TaskScheduler;

// The task window: a date and a time, then the program or document to open at that minute.
// Storing one wakes the task scheduler, which runs from the program's start without the window.
class frmTarea final : public MomentWindow {
    Q_OBJECT
public:
    frmTarea(core::Environment& environment, core::MainWindowAccess& mainWindow, TaskScheduler& scheduler);

    TaskScheduler& scheduler() const { return scheduler_; }

    // Offers every task whose minute passed while the program was closed: Yes opens it, No
    // drops it; either way it is done.
    static void offerMissedTasks(core::Environment& environment, core::MainWindowAccess& mainWindow, TaskScheduler& scheduler);
    void activate() override;
    // Asks for the file, checks the moment and writes the task; true when it was stored.
    bool chooseAndStore();

private:
    QLabel* Label3 = nullptr;      // prompt to choose the task, beside the browse button
    QToolButton* Image3 = nullptr; // browse button: picks the program or document, stores the task
    TaskScheduler& scheduler_;
};

} // namespace varen::reminders
