// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace varen::core {

// The one rule for every box and dialog raised from a window: when it closes, the window it was
// raised from gets the focus back. A window manager may hand the focus to the main window instead
// (openbox does, from a tool window), and what the user types next would go there. Made before the
// box and ended after it; the window is marked meanwhile, so that getting the focus back is not
// taken for the user coming back to it (see focusReturnedFromBox).
class FocusReturn {
public:
    explicit FocusReturn(QWidget* raisedFrom);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focused_; // the control that had the focus, which gets it back
};

// True, once, when the window is getting the focus back from a box that closed a moment ago.
bool focusReturnedFromBox(QWidget* window);

} // namespace varen::core
