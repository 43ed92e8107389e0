// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/formregistry.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace varen::core {

namespace {

QList<QPointer<QWidget>> loadedWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    return windows;
}

} // namespace

bool IsFormLoaded(const QWidget* form)
{
    if (!form)
        return false;
    const auto windows = QApplication::topLevelWidgets();
    return std::find(windows.begin(), windows.end(), form) != windows.end();
}

QWidget* shownForm(const QString& objectName)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == objectName && window->isVisible())
            return window;
    return nullptr;
}

bool closeOtherForms(const QWidget* except)
{
    bool allClosed = true;
    for (const QPointer<QWidget>& window : loadedWindows()) {
        if (!window || window == except)
            continue;
        // Deleting a window would skip its close handling; close() runs it, shown or hidden.
        if (!window->close() && window && window->isVisible())
            allClosed = false;
    }
    return allClosed;
}

void bringToFront(QWidget* window)
{
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void showAbove(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
}

void unloadAllForms()
{
    // A window still on screen runs its close handling first; one already closed (the main window,
    // and each window it closed on its way out) is not closed again.
    for (const QPointer<QWidget>& window : loadedWindows())
        if (window && window->isVisible())
            window->close();
    for (const QPointer<QWidget>& window : loadedWindows()) {
        if (window && !window->parentWidget()) {
            window->hide();
            delete window.data();
        }
    }
}

} // namespace varen::core
