// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace varen::core {

// True while the window exists among the program's top-level windows.
bool IsFormLoaded(const QWidget* form);

// The top-level window of that object name on screen ("frmTab" ...), or none.
QWidget* shownForm(const QString& objectName);

// Closes every loaded top-level window but `except` through its own close handling (which keeps
// what it holds), one after the other. False when a window refused and is still on screen: it
// holds something the user must see to first (a contact whose save failed), so the caller stays.
// A window that refuses by hiding itself (kept for its next opening) does not hold the exit.
bool closeOtherForms(const QWidget* except);

// Shows the window in front and gives it the focus, back from the task bar if the window manager
// had minimised it: what choosing its menu item again does.
void bringToFront(QWidget* window);

// Shows the window above the others and leaves the focus where it is: the floating tools (the
// clock bar, the memory and process windows) that sit beside the user's work.
void showAbove(QWidget* window);

// Ends the program's windows: closes each one on screen through its close handling, then destroys
// them all.
void unloadAllForms();

} // namespace varen::core
