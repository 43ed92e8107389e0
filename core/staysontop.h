// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/mainwindowaccess.h"

#include <QScopeGuard>

#include <utility>

class QWidget;

namespace varen::core {

// Turns a window's "stays on top" on or off where it stands: a shown window is not hidden and shown
// again (which would move the focus and count as opening it anew), only the window system is told.
void setStaysOnTop(QWidget& window, bool onTop);
bool staysOnTop(const QWidget& window);

// Runs `dialog` with the window's "stays on top" off, so that the dialog comes above it, and turns
// it back on afterwards. Returns what the dialog returns.
template <typename Dialog> auto withStaysOnTopOff(QWidget& window, Dialog&& dialog)
{
    const bool onTop = staysOnTop(window);
    if (onTop)
        setStaysOnTop(window, false);
    const auto restore = qScopeGuard([&] {
        if (onTop)
            setStaysOnTop(window, true);
    });
    return std::forward<Dialog>(dialog)();
}

// The same for the main window's always-visible choice, whose check mark and captions follow it.
// Once the choice is back on, `afterwards` runs (by default the note box takes the focus again, as
// after any dialog of the main window).
template <typename Dialog, typename Afterwards>
auto withTopmostOff(MainWindowAccess& mainWindow, Dialog&& dialog, Afterwards&& afterwards)
{
    const bool onTop = mainWindow.alwaysOnTop();
    if (onTop)
        mainWindow.setAlwaysOnTop(false);
    const auto restore = qScopeGuard([&] {
        if (onTop) {
            mainWindow.setAlwaysOnTop(true);
            afterwards();
        }
    });
    return std::forward<Dialog>(dialog)();
}

template <typename Dialog> auto withTopmostOff(MainWindowAccess& mainWindow, Dialog&& dialog)
{
    return withTopmostOff(mainWindow, std::forward<Dialog>(dialog), [&mainWindow] { mainWindow.focusNoteBox(); });
}

} // namespace varen::core
