// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/daycell.h"

#include <QMouseEvent>

namespace varen::calendar {

void DayCell::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace varen::calendar
