// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/mainwindowaccess.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace varen::reminders {

// The notice of a rung alarm: its text in upper case, above every window, the main window's too,
// until Enter or Esc closes it.
class frmAvisoAlarma final : public QWidget {
    Q_OBJECT
public:
    frmAvisoAlarma(const QString& alarmText, core::MainWindowAccess& mainWindow);

    // Enter or Esc: hidden and destroyed, and an always-visible main window is on top again.
    void dismiss();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void giveBackTheTop();

    core::MainWindowAccess& mainWindow_;
    QPlainTextEdit* Text1 = nullptr; // the alarm's text in upper case, read-only
    QPushButton* Command1 = nullptr; // hidden off-window button: dismisses the notice
    bool tookTheTop_ = false;        // the main window was always visible and stepped below the notice
};

} // namespace varen::reminders
