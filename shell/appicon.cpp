// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/appicon.h"

#include "shell/drawniconengine.h"

#include <QPainter>
#include <QPixmap>

namespace varen::shell {

namespace {

QPixmap drawCalendarPage(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    const QRectF page(unit, 2 * unit, 14 * unit, 13 * unit);
    painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, unit / 2)));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(page, unit, unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRect(QRectF(page.left(), page.top(), page.width(), 4 * unit));
    painter.setBrush(QColor(70, 70, 70));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            painter.drawRect(
                QRectF(page.left() + (1.5 + 3 * column) * unit, page.top() + (5.5 + 2.5 * row) * unit, 1.8 * unit, 1.5 * unit));
    return pixmap;
}

} // namespace

// The sizes a window offers its desktop (all of them are drawn when a window shows); the icon
// theme's larger ones are drawn when asked for.
QIcon applicationIcon() { return drawnIcon(drawCalendarPage, {16, 24, 32, 48}); }

} // namespace varen::shell
