#pragma once

#include "reminders/momentwindow.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace varen::reminders {

class TaskScheduler;

// The task window: a date and a time, then the program or document to open at that minute. It
// carries the task scheduler, which runs from the program's start whether or not it is shown.
class frmTarea final : public MomentWindow {
    Q_OBJECT
public:
    frmTarea(core::Environment& environment, core::MainWindowAccess& mainWindow);

    TaskScheduler& scheduler() const { return *scheduler_; }

    // Offers every task whose minute passed while the program was closed: Yes opens it, No
    // drops it; either way it is done.
    void offerMissedTasks();
    void activate() override;
    // Asks for the file, checks the moment and writes the task; true when it was stored.
    bool chooseAndStore();

private:
    QLabel* Label3 = nullptr;
    QToolButton* Image3 = nullptr;
    TaskScheduler* scheduler_ = nullptr;
};

} // namespace varen::reminders
