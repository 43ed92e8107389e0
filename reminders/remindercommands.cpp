// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/remindercommands.h"

#include "core/formregistry.h"
#include "core/settingnames.h"
#include "reminders/alarmfile.h"
#include "reminders/alarmmonitor.h"
#include "reminders/frmalarma.h"
#include "reminders/frmavisoalarma.h"
#include "reminders/frmtarea.h"
#include "reminders/taskscheduler.h"
#include "reminders/wavechoice.h"

#include <QAction>
#include <QLineEdit>

namespace varen::reminders {

namespace {
// The settings key under which the chosen melody is stored.
const QString melodySetting = core::setting::alarmMelody;
} // namespace

// Nothing is created here. The monitor, the scheduler and the windows are each made on first use.
ReminderCommands::ReminderCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, QAction* melodyItem,
                                   QObject* parent)
    : QObject(parent), environment_(environment), mainWindow_(mainWindow), melodyItem_(melodyItem)
{
}

ReminderCommands::~ReminderCommands() = default; // deletes the windows, which have no parent

void ReminderCommands::applyStoredMelody()
{
    // The stored wave updates the menu item and becomes the melody. monitor() creates the monitor
    // if needed and hands the melody to it.
    melody_ = applyStoredWave(environment_.settings, melodyItem_, melodySetting, melody_);
    monitor().setMelody(melody_);
}

void ReminderCommands::start()
{
    // The order matters. Missed tasks are offered first, then past alarms are removed, and only
    // then does the monitor start, so it never sees those past alarms.
    frmTarea::offerMissedTasks(environment_, mainWindow_, scheduler());
    // The alarms of earlier days are listed and deleted before the monitor runs: they never ring.
    frmAlarma::cleanUpPastAlarms(environment_, mainWindow_);
    monitor();
}

AlarmMonitor& ReminderCommands::monitor()
{
    if (monitor_)
        return *monitor_;
    // The monitor is made once, owned by this object. Its signals are connected only at creation,
    // so none of them is connected twice.
    monitor_ = new AlarmMonitor(environment_, this);
    monitor_->setMelody(melody_);
    connect(monitor_, &AlarmMonitor::aboutToRing, this, &ReminderCommands::aboutToRing);
    connect(monitor_, &AlarmMonitor::closeNotice, this, &ReminderCommands::closeNotice);
    connect(monitor_, &AlarmMonitor::showNotice, this, &ReminderCommands::showNotice);
    return *monitor_;
}

TaskScheduler& ReminderCommands::scheduler()
{
    if (!scheduler_)
        scheduler_ = new TaskScheduler(environment_, mainWindow_.mainWindow(), this);
    return *scheduler_;
}

frmAlarma* ReminderCommands::alarmWindow()
{
    // The editor has no parent and is owned through alarm_. Making it also creates the monitor it
    // is given.
    if (!alarm_)
        alarm_.reset(new frmAlarma(environment_, mainWindow_, monitor()));
    return alarm_;
}

frmAvisoAlarma* ReminderCommands::notice() const { return notice_; }

frmTarea* ReminderCommands::taskWindow()
{
    // Making the task window also creates the scheduler it is given.
    if (!task_)
        task_.reset(new frmTarea(environment_, mainWindow_, scheduler()));
    return task_;
}

void ReminderCommands::openAlarmEditor()
{
    frmAlarma* editor = alarmWindow();
    core::bringToFront(editor);
    // The editor opens with the focus in Text5.
    editor->Text5->setFocus();
}

void ReminderCommands::openTaskWindow()
{
    frmTarea* window = taskWindow();
    core::bringToFront(window);
}

void ReminderCommands::chooseMelody()
{
    melody_ = chooseWave(environment_, mainWindow_, melodyItem_, melodySetting, melody_);
    monitor().setMelody(melody_);
}

// Each minute tick reaches the monitor, creating it if start() has not run.
void ReminderCommands::minuteTick() { monitor().minuteCheck(); }

void ReminderCommands::alarmSet() { monitor().switchOn(); }

void ReminderCommands::showNotice(const QString& text, const QString& time)
{
    // Any notice already open is dismissed first, so only one notice is shown at a time.
    closeNotice();
    notice_.reset(new frmAvisoAlarma(text, mainWindow_));
    core::bringToFront(notice_);
    // The desktop's notices too, for a user whose eyes are elsewhere; choosing it there brings
    // this notice forward.
    // Critical, so that it waits until it is answered; it says the alarm's message alone.
    environment_.notifications.notify(
        tr("Alarma de las %1").arg(time), alarmMessage(text), tr("Mostrar"),
        [this] {
            // The desktop notice can be chosen after the alarm's notice is gone. Only a notice
            // that still exists is brought forward.
            if (notice_)
                core::bringToFront(notice_);
        },
        platform::Notifications::Urgency::Critical);
}

void ReminderCommands::closeNotice()
{
    // dismiss() hides and destroys the notice. With no notice nothing happens.
    if (notice_)
        notice_->dismiss();
}

} // namespace varen::reminders
