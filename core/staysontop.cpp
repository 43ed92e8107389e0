// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/staysontop.h"

#include <QWidget>

namespace varen::core {

bool staysOnTop(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void setStaysOnTop(QWidget& window, bool onTop)
{
    if (staysOnTop(window) == onTop)
        return;
    const bool wasVisible = window.isVisible();
    const QRect place = window.geometry();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        window.setGeometry(place);
        window.show();
    }
}

} // namespace varen::core
