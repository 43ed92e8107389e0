// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace varen::core {

// A window a screen reader announces as a message for the user (the alarm notice, the day's
// anniversaries), as it announces message boxes: its role is an alert, not a plain window. The
// windows keep their own class and flags, which their look and stacking depend on.
void announceAsMessage(QWidget* window);

} // namespace varen::core
