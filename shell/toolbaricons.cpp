// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolbaricons.h"

#include "shell/drawniconengine.h"

#include <QPainter>
#include <QPainterPath>

namespace varen::shell {

namespace {

void drawPicture(QPainter& p, ToolbarPicture picture)
{
    // Drawn on a 16 x 16 grid, scaled to the size asked for.
    const QColor ink(40, 40, 40);
    // Outlines use this 1.2-wide pen unless a case replaces it; every case sets its brush before
    // its first filled shape.
    p.setPen(QPen(ink, 1.2));
    switch (picture) {
    case ToolbarPicture::Today:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        // fillRect ignores pen and brush, and the band lies inside the outlined page (x 2 to 14
        // within 1.5 to 14.5), so the outline still frames it.
        p.fillRect(QRectF(2, 3, 12, 3), QColor(200, 30, 30));
        p.setBrush(QColor(0, 190, 220));
        p.drawEllipse(QRectF(6, 8, 4.5, 4.5));
        break;
    case ToolbarPicture::StayOnTop:
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QRectF(5, 1.5, 6, 6));
        // Shaft and cross stroke both start at y 7.5, the bottom edge of the circle above them.
        p.drawLine(QPointF(8, 7.5), QPointF(8, 14.5));
        p.drawLine(QPointF(4, 7.5), QPointF(12, 7.5));
        break;
    case ToolbarPicture::DeleteNote:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 1.5, 10, 13));
        p.setPen(QPen(QColor(210, 20, 20), 2.2));
        p.drawLine(QPointF(5, 5), QPointF(12, 13));
        p.drawLine(QPointF(12, 5), QPointF(5, 13));
        break;
    case ToolbarPicture::Alarm: {
        p.setBrush(QColor(240, 200, 40));
        QPainterPath bell;
        // The closed path runs up from (3, 12) to the top at (8, 3) and down to (13, 12);
        // closeSubpath adds the straight bottom edge, and the small circle centred on x 8 hangs
        // just below it.
        bell.moveTo(3, 12);
        bell.cubicTo(4.5, 10, 4, 3, 8, 3);
        bell.cubicTo(12, 3, 11.5, 10, 13, 12);
        bell.closeSubpath();
        p.drawPath(bell);
        p.drawEllipse(QRectF(6.8, 12, 2.4, 2.4));
        break;
    }
    case ToolbarPicture::Phone:
        p.setBrush(QColor(40, 120, 200));
        p.drawRoundedRect(QRectF(4.5, 1.5, 7, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3.5, 4, 5));
        break;
    case ToolbarPicture::Help:
    case ToolbarPicture::About: {
        // The "?" and the "i" are drawn as shapes: a font would cost a font match at start.
        p.setBrush(picture == ToolbarPicture::Help ? QColor(40, 140, 60) : QColor(40, 100, 200));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        // The marks are white fills without outline; the "?" hook is the one exception, stroked
        // with a round-capped white pen and no fill, after which the fill settings are restored
        // for its dot.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        if (picture == ToolbarPicture::Help) {
            p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath hook;
            hook.moveTo(5.8, 6.2);
            hook.cubicTo(5.8, 3.6, 10.2, 3.6, 10.2, 6.0);
            hook.cubicTo(10.2, 7.6, 8.0, 7.8, 8.0, 9.6);
            p.drawPath(hook);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(7.0, 11.0, 2.0, 2.0));
        } else {
            // Dot and stem are both centred on x 8 (7.0 + 1.0 and 7.1 + 0.9).
            p.drawEllipse(QRectF(7.0, 3.6, 2.0, 2.0));
            p.drawRect(QRectF(7.1, 6.8, 1.8, 5.8));
        }
        break;
    }
    case ToolbarPicture::Exit:
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        p.setPen(QPen(QColor(200, 30, 30), 2));
        // The arrow starts inside the door, which spans x 2.5 to 9.5, and runs right to x 14.5,
        // where both head strokes end.
        p.drawLine(QPointF(8, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 5.5), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 10.5), QPointF(14.5, 8));
        break;
    }
}

} // namespace

QIcon toolbarIcon(ToolbarPicture picture)
{
    return gridIcon([picture](QPainter& painter) { drawPicture(painter, picture); }, {16, 24, 32});
}

} // namespace varen::shell
