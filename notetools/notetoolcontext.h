// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/messagebox.h"

#include <QString>

class QWidget;

namespace varen::calendar {
class DayKeeper;
class MonthGrid;
} // namespace varen::calendar

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::notetools {

// What every note tool works on and with: the open day (its note box and files), the month grid
// it moves through, and the main window (the parent of its messages, its progress bar). The tools
// keep no note of their own.
struct NoteToolContext {
    core::Environment& environment;
    core::MainWindowAccess& window;
    calendar::DayKeeper& day;
    calendar::MonthGrid& grid;

    core::NoteBox& box() const;
    bool noteShown() const;
    QWidget* parentWidget() const { return window.mainWindow(); }
    void message(const QString& text, const QString& title = {}, core::MessageIcon icon = core::MessageIcon::None) const;
    // The status bar's progress bar, from 1 to `count`, while a long command runs.
    void showProgress(int count) const;
    void hideProgress() const;
};

} // namespace varen::notetools
