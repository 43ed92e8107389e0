// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programstyle.h"

#include "shell/drawniconengine.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace varen::shell {

namespace {

enum class Pointing { Right, Left, Down };

// Two chevrons, as the style's own pictures show them, on the 16 x 16 grid.
void drawChevrons(QPainter& p, Pointing pointing, const QColor& ink)
{
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The chevrons are drawn pointing right; turning 90° about (16, 0) maps (x, y) to (16 − y, x),
    // so the tip (7.5, 8) lands at (8, 7.5) below the ends at y 3.5, pointing down, and turning
    // 180° about (16, 16) mirrors them to point left.
    if (pointing == Pointing::Down) {
        p.translate(16, 0);
        p.rotate(90);
    } else if (pointing == Pointing::Left) {
        p.translate(16, 16);
        p.rotate(180);
    }
    // Two chevrons 4 units wide, spanning x 3.5 to 7.5 and 8.5 to 12.5, and y 4 to 12.
    for (const qreal left : {3.5, 8.5}) {
        const QPointF arrow[] = {{left, 4.0}, {left + 4.0, 8.0}, {left, 12.0}};
        p.drawPolyline(arrow, 3);
    }
}

} // namespace

// A style of the same name, not the application's own object, which setStyle() deletes.
ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    Pointing pointing = Pointing::Down;
    if (which == SP_ToolBarHorizontalExtensionButton) {
        // The horizontal button points right, or left in a right-to-left layout, the direction
        // taken from the option when one is given and from the application otherwise; the vertical
        // one always points down.
        const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QApplication::isRightToLeft();
        pointing = rightToLeft ? Pointing::Left : Pointing::Right;
    }
    const QColor ink = (option ? option->palette : QApplication::palette()).color(QPalette::ButtonText);
    return gridIcon([pointing, ink](QPainter& p) { drawChevrons(p, pointing, ink); }, {8, 16, 32});
}

} // namespace varen::shell
