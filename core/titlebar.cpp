// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/titlebar.h"

#include <QApplication>
#include <QFontMetrics>

namespace varen::core {

int titleBarWidth(const QString& title)
{
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // Each square is the font's height plus 8. Five of them cover the icon, the three buttons and
    // the margins, so a 16-pixel font adds 5 × 24 = 120 pixels to the title's width.
    const int square = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 5 * square;
}

} // namespace varen::core
