// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/selectiononlyfilter.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace varen::calendar {

bool SelectionOnlyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over a closed list would step through it; over the open list it scrolls.
    if (event->type() == QEvent::Wheel)
        return qobject_cast<QComboBox*>(watched) || qobject_cast<QLineEdit*>(watched) || QObject::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    // The keys that move the focus or modify, then the modifiers.
    // clang-format off
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Escape:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
        return QObject::eventFilter(watched, event);
    // clang-format on
    default: break;
    }
    if (event->type() == QEvent::KeyPress && beep_)
        beep_();
    return true;
}

} // namespace varen::calendar
