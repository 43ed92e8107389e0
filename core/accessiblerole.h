// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace varen::core {

// Gives the program's windows their roles for a screen reader: the tool windows are windows, the
// message windows below are alerts. Made once, before the first window is shown.
void installAccessibleRoles();

// A window a screen reader announces as a message for the user (the alarm notice, the day's
// anniversaries), as it announces message boxes: its role is an alert, not a plain window. The
// windows keep their own class and flags, which their look and stacking depend on.
void announceAsMessage(QWidget* window);

// A control that shows only a picture (a tool button's icon) is named for a screen reader by its
// tip, now and each time the tip changes (a change of language sets the tips again).
void nameAfterTip(QWidget* control);

} // namespace varen::core
