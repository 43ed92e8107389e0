#include "shell/toolbaricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace varen::shell {

namespace {

void drawPicture(QPainter& p, ToolbarPicture picture)
{
    // Drawn on a 16 x 16 grid, scaled to the size asked for.
    const QColor ink(40, 40, 40);
    p.setPen(QPen(ink, 1.2));
    switch (picture) {
    case ToolbarPicture::Today:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        p.fillRect(QRectF(2, 3, 12, 3), QColor(200, 30, 30));
        p.setBrush(QColor(0, 190, 220));
        p.drawEllipse(QRectF(6, 8, 4.5, 4.5));
        break;
    case ToolbarPicture::StayOnTop:
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QRectF(5, 1.5, 6, 6));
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
        p.setBrush(picture == ToolbarPicture::Help ? QColor(40, 140, 60) : QColor(40, 100, 200));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(Qt::white);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, picture == ToolbarPicture::Help ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    case ToolbarPicture::Exit:
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.drawLine(QPointF(8, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 5.5), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 10.5), QPointF(14.5, 8));
        break;
    }
}

} // namespace

QIcon toolbarIcon(ToolbarPicture picture)
{
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        drawPicture(painter, picture);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace varen::shell
