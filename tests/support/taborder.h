// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace varen::test {

// Walks the window's controls with the Tab key as the keyboard would (Ctrl+Tab out of a box that
// types Tab), from the first one that takes the focus, and lists each step that goes against the
// order they are seen in: back to the left on the same row, or up in the same column or one to
// its left. A control the window does not show (placed outside it) is always out of order.
QStringList tabOrderFaults(QWidget* window);

} // namespace varen::test
