#pragma once

class QWidget;

namespace varen::core {

// True while the window exists among the program's top-level windows.
bool IsFormLoaded(const QWidget* form);

// Closes and destroys every top-level window, one after the other.
void unloadAllForms();

} // namespace varen::core
