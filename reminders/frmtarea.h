#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace varen::reminders {

class MomentBoxes;
class ProgramActivation;
class TaskScheduler;

// The task window: a date and a time, then the program or document to open at that minute. It
// carries the task scheduler, which runs from the program's start whether or not it is shown.
class frmTarea final : public QWidget {
    Q_OBJECT
public:
    frmTarea(core::Environment& environment, core::MainWindowAccess& mainWindow, QWidget* parent = nullptr);

    TaskScheduler& scheduler() const { return *scheduler_; }

    // Offers every task whose minute passed while the program was closed: Yes opens it, No
    // drops it; either way it is done.
    void offerMissedTasks();
    void activate();
    // Asks for the file, checks the moment and writes the task; true when it was stored.
    bool chooseAndStore();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refuseInvalid();

    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    MomentBoxes* boxes_ = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label3 = nullptr;
    QToolButton* Image3 = nullptr;
    QPushButton* Command2 = nullptr;
    TaskScheduler* scheduler_ = nullptr;
    ProgramActivation* activation_ = nullptr;
};

} // namespace varen::reminders
