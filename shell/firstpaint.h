#pragma once

class QWidget;

namespace varen::shell {

// For measuring the start-up: once the window has been painted for the first time, writes the
// line "shown" to standard output and quits the program as File, Exit would.
void quitWhenPainted(QWidget* window);

} // namespace varen::shell
