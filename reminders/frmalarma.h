// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/momentwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::calendar {
}

namespace varen::reminders {

class AlarmMonitor;

// The alarm editor: a date, a time and a message, stored as an alarm file for that minute. Storing
// one wakes the alarm monitor, which runs from the program's start without the editor.
class frmAlarma final : public MomentWindow {
    Q_OBJECT
public:
    frmAlarma(core::Environment& environment, core::MainWindowAccess& mainWindow, AlarmMonitor& monitor);

    AlarmMonitor& monitor() const { return monitor_; }

    // Shows the alarms of days gone by that never rang, then deletes them.
    static void cleanUpPastAlarms(core::Environment& environment, core::MainWindowAccess& mainWindow);
    // Fills the boxes: the open day or today, the current time, the greeting and the prompts.
    void activate() override;
    // Validates and writes the alarm; true when it was stored.
    bool store();

    QLineEdit* Text5 = nullptr; // the minute box, which takes the focus when the editor opens

Q_SIGNALS:
    void stored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Label3 = nullptr;        // prompt above the message box
    core::NoteBox* Text6 = nullptr;  // the alarm's message; Enter stores, Ctrl+Enter starts a line
    QToolButton* Image2 = nullptr;   // save button: stores the alarm
    QPushButton* Command1 = nullptr; // hidden "Grabar" default button: Enter stores the alarm
    AlarmMonitor& monitor_;
};

} // namespace varen::reminders
