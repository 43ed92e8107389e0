// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace varen::test {

// Lists every control of the window a user can reach (shown and taking the focus, enabled or not:
// a reader says the dimmed ones too) that a
// screen reader would have nothing to say for: no accessible name, from its text, its label
// (buddy) or set by hand. Each line names the control and its class.
QStringList unnamedControls(QWidget* window);

} // namespace varen::test
