// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "reminders/chime.h"
#include "reminders/floatingstrip.h"

#include <functional>

class QLabel;
class QTimer;

namespace varen::reminders {

// The clock bar: a borderless strip in the lower right corner, always on top, with the date and
// the running time. Every full and half hour it chimes (the chosen WAVE file, or a beep) and
// flashes for five seconds. A double click, Enter or its hidden button closes it.
class frmHora final : public FloatingStrip {
    Q_OBJECT
public:
    // `chimeSound` gives the chosen WAVE file at each chime; empty: a beep.
    frmHora(core::Environment& environment, core::MainWindowAccess& mainWindow, std::function<QString()> chimeSound);

    void tick();
    bool flashing() const { return flashing_; }

    QLabel* Label1 = nullptr; // the date and running time; flashes at each chime
    QTimer* Timer1 = nullptr; // every second: shows the time, chimes on the hour and half hour

private:
    void aboutToClose() override;
    void applyLanguage() override;
    void chime();
    void showTime(const QDateTime& now);
    void showColours(const QColor& text, const QColor* background);

    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    std::function<QString()> chimeSound_;
    ChimeRule rule_;
    bool flashing_ = false;
};

} // namespace varen::reminders
