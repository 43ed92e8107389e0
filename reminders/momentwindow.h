// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace varen::reminders {

class MomentBoxes;
class ProgramActivation;

// What the alarm editor and the task window share: a fixed tool window that stays on top, with a
// heading (Label8) above the date-and-time boxes; Esc and the close box hide it, and each
// activation proposes the boxes again.
class MomentWindow : public QWidget {
    Q_OBJECT
public:
    // Fills the boxes and the texts of the current language.
    virtual void activate() = 0;

protected:
    MomentWindow(core::Environment& environment, core::MainWindowAccess& mainWindow, const QString& name, const QString& title,
                 QSize sizeTwips);

    void proposeMoment(); // the open day or today, at the current time
    void refuseInvalid(); // the "not valid" message, then the boxes proposed again

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    MomentBoxes* boxes_ = nullptr;
    QLabel* Label8 = nullptr;        // heading above the date-and-time boxes
    QPushButton* Command2 = nullptr; // hidden "Esc" button: hides the window

private:
    ProgramActivation* activation_ = nullptr;
};

} // namespace varen::reminders
