// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/daycell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace varen::calendar {

namespace {

// A day as a screen reader sees it: a label that can hold the focus, and holds it while the keys
// are on it.
class DayCellAccessible final : public QAccessibleWidget {
public:
    explicit DayCellAccessible(DayCell* cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = static_cast<const DayCell*>(widget())->hasKeyFocus();
        return state;
    }
};

QAccessibleInterface* dayCells(const QString& className, QObject* object)
{
    if (className == QLatin1String(DayCell::staticMetaObject.className()))
        return new DayCellAccessible(static_cast<DayCell*>(object));
    return nullptr;
}

} // namespace

DayCell::DayCell(QWidget* parent) : QLabel(parent)
{
    // Before the first cell is shown, when its interface is made.
    static const bool installed = [] {
        QAccessible::installFactory(dayCells);
        return true;
    }();
    Q_UNUSED(installed);
}

void DayCell::setKeyFocus(bool on)
{
    if (on == keyFocus_)
        return;
    keyFocus_ = on;
    if (!QAccessible::isActive())
        return;
    if (on) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    } else {
        QAccessible::State changed;
        changed.focused = true;
        QAccessibleStateChangeEvent lost(this, changed);
        QAccessible::updateAccessibility(&lost);
    }
}

void DayCell::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace varen::calendar
