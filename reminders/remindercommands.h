// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/ownedwindow.h"

#include <QObject>

class QAction;

namespace varen::reminders {

class AlarmMonitor;
class frmAlarma;
class frmAvisoAlarma;
class frmTarea;
class TaskScheduler;

// The main window's reminder commands: the alarm editor, the alarm melody, the task window, and
// keeping the alarm monitor and task scheduler running from the program's start. The two windows
// are made the first time they are wanted: the monitor and the scheduler run without them.
class ReminderCommands final : public QObject {
    Q_OBJECT
public:
    ReminderCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, QAction* melodyItem,
                     QObject* parent = nullptr);
    ~ReminderCommands() override;

    // Loading: the stored melody, then the tasks missed while the program was closed and the alarms
    // of days gone by, before the monitor and the scheduler go on.
    void applyStoredMelody();
    void start();

    void openAlarmEditor(); // the Alarm menu item and toolbar button
    void openTaskWindow();  // the task scheduler's menu item
    void chooseMelody();    // the melody's menu item
    void minuteTick();      // the main window's minute: the monitor runs on days with an alarm
    void alarmSet();        // an alarm was written elsewhere (the agenda): the monitor looks at once

    frmAlarma* alarmWindow();
    frmTarea* taskWindow();
    AlarmMonitor& monitor();
    TaskScheduler& scheduler();
    frmAvisoAlarma* notice() const;
    const QString& melody() const { return melody_; }

Q_SIGNALS:
    void aboutToRing(); // windows that would cover the alarm's notice close now

private:
    void showNotice(const QString& text, const QString& time);
    void closeNotice();

    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    QAction* melodyItem_;
    QString melody_;
    AlarmMonitor* monitor_ = nullptr;
    TaskScheduler* scheduler_ = nullptr;
    core::OwnedWindow<frmAlarma> alarm_;
    core::OwnedWindow<frmTarea> task_;
    core::OwnedWindow<frmAvisoAlarma> notice_;
};

} // namespace varen::reminders
