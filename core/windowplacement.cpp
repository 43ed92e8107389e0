// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowplacement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace varen::core {

void centreOnScreen(QWidget* window, int raisedBy, int extraHeight)
{
    const QScreen* screen = window->screen();
    // With no screen, the window stays where it is.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // On a 1920×1080 screen at 0,0, a 400×300 window with raisedBy 40 and extraHeight 20 goes to x
    // = 760, y = (1080 − 300 − 20 − 40) / 2 = 360. Without the raise and the extra height, y would
    // be 390.
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height() - extraHeight - raisedBy) / 2);
}

} // namespace varen::core
