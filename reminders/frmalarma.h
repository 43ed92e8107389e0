#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace varen::calendar {
class NoteBox;
}

namespace varen::reminders {

class AlarmMonitor;
class MomentBoxes;
class ProgramActivation;

// The alarm editor: a date, a time and a message, stored as an alarm file for that minute. It also
// carries the alarm monitor, which runs from the program's start whether or not the editor is shown.
class frmAlarma final : public QWidget {
    Q_OBJECT
public:
    frmAlarma(core::Environment& environment, core::MainWindowAccess& mainWindow, QWidget* parent = nullptr);

    AlarmMonitor& monitor() const { return *monitor_; }

    // Shows the alarms of days gone by that never rang, then deletes them.
    void cleanUpPastAlarms();
    // Fills the boxes: the open day or today, the current time, the greeting and the prompts.
    void activate();
    // Validates and writes the alarm; true when it was stored.
    bool store();

    QLineEdit* Text5 = nullptr; // the minute box, which takes the focus when the editor opens

Q_SIGNALS:
    void stored();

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
    calendar::NoteBox* Text6 = nullptr;
    QToolButton* Image2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    AlarmMonitor* monitor_ = nullptr;
    ProgramActivation* activation_ = nullptr;
};

} // namespace varen::reminders
