// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace varen::shell {

// For measuring the start-up: once the window has been painted for the first time, writes the
// line "shown" to standard output and ends the program as a termination signal does (the open
// day kept).
void quitWhenPainted(QWidget* window);

} // namespace varen::shell
