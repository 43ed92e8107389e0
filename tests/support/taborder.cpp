// SPDX-License-Identifier: GPL-3.0-or-later
#include "taborder.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace varen::test {

namespace {

bool takesTab(const QWidget* widget)
{
    // A widget takes part in the walk only if its focus policy includes Tab and it is visible and
    // enabled.
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
}

// Starts at the first widget after the window in its focus chain that takes Tab, and returns an
// empty list when there is none. From there it presses Tab up to 100 times. The walk stops when
// focus is lost, returns to a widget already visited, which closes the loop, or leaves the window.
// Text edits would insert a Tab, so Ctrl+Tab moves focus out of them.
QList<QWidget*> walkWithTab(QWidget* window)
{
    QWidget* first = window->nextInFocusChain();
    while (first != window && !takesTab(first))
        first = first->nextInFocusChain();
    if (first == window)
        return {};
    window->activateWindow();
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited{first};
    for (int step = 0; step < 100; ++step) {
        QWidget* from = QApplication::focusWidget();
        if (!from)
            break;
        const bool typesTab = qobject_cast<QPlainTextEdit*>(from) || qobject_cast<QTextEdit*>(from);
        QTest::keyClick(from, Qt::Key_Tab, typesTab ? Qt::ControlModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        if (!now || visited.contains(now) || now->window() != window)
            break;
        visited << now;
    }
    return visited;
}

} // namespace

// Compares each step of the walk in window coordinates. Two widgets whose vertical spans overlap
// are on the same row, and the next one must then lie further right. Otherwise it must lie lower
// or further right. For example, a at (10,10) with height 20 and b at (5,40) are not on one row,
// and 40 > 10 passes. A step is also reported when the next widget is not wholly inside the
// window.
QStringList tabOrderFaults(QWidget* window)
{
    const QList<QWidget*> visited = walkWithTab(window);
    QStringList faults;
    for (qsizetype i = 1; i < visited.size(); ++i) {
        const QRect a(visited[i - 1]->mapTo(window, QPoint(0, 0)), visited[i - 1]->size());
        const QRect b(visited[i]->mapTo(window, QPoint(0, 0)), visited[i]->size());
        const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
        const bool inOrder = sameRow ? b.left() > a.left() : b.top() > a.top() || b.left() > a.left();
        const bool shown = window->rect().contains(b);
        if (!inOrder || !shown)
            faults << QStringLiteral("%1: Tab goes from %2 at (%3,%4) to %5 at (%6,%7)")
                          .arg(window->objectName(), visited[i - 1]->objectName())
                          .arg(a.left())
                          .arg(a.top())
                          .arg(visited[i]->objectName())
                          .arg(b.left())
                          .arg(b.top());
    }
    return faults;
}

} // namespace varen::test
