// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace varen::core {

// Moves a window to the middle of its screen, `raisedBy` pixels higher: the organiser's larger
// windows sit a little above the middle. `extraHeight` is what the window's frame adds to its
// height (a title bar) where the placing counts it.
void centreOnScreen(QWidget* window, int raisedBy = 0, int extraHeight = 0);

} // namespace varen::core
