// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/staysontop.h"

#include <QWidget>
#include <QWindow>

namespace varen::core {

bool staysOnTop(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void setStaysOnTop(QWidget& window, bool onTop)
{
    if (staysOnTop(window) == onTop)
        return;
    const Qt::WindowFlags flags = window.windowFlags() ^ Qt::WindowStaysOnTopHint;
    if (QWindow* native = window.windowHandle(); native && window.isVisible()) {
        // Told to the window system for the window as it stands: no hiding, no new native window.
        window.overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    window.setWindowFlags(flags);
}

} // namespace varen::core
