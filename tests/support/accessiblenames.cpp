// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblenames.h"

#include <QAccessible>
#include <QWidget>

namespace varen::test {

namespace {

// Finds the controls of a window that a screen reader could not name. Each widget belonging to the
// window that takes the focus and is shown is asked for its accessible interface. It passes if it
// has a non-blank name, or if it is a tab list each of whose tabs has one.
bool reachable(const QWidget* widget) { return widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(widget->window()); }

// A tab bar is said through its tabs, each named by its caption.
bool namedThroughItsItems(QAccessibleInterface* control)
{
    // A tab list with no tabs has nothing to say, so it does not pass this way.
    if (control->role() != QAccessible::PageTabList || control->childCount() == 0)
        return false;
    for (int i = 0; i < control->childCount(); ++i)
        if (control->child(i)->text(QAccessible::Name).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Widgets belonging to another top-level window, such as a dialog parented here, are left
        // to that window's own check.
        if (widget->window() != window || !reachable(widget))
            continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        if (!control || !control->text(QAccessible::Name).trimmed().isEmpty() || namedThroughItsItems(control))
            continue;
        unnamed << QStringLiteral("%1: %2 (%3)")
                       .arg(window->objectName(), widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
    }
    return unnamed;
}

} // namespace varen::test
