#include "core/formregistry.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace varen::core {

bool IsFormLoaded(const QWidget* form)
{
    if (!form)
        return false;
    const auto windows = QApplication::topLevelWidgets();
    return std::find(windows.begin(), windows.end(), form) != windows.end();
}

void unloadAllForms()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : windows) {
        if (window && !window->parentWidget()) {
            window->hide();
            delete window.data();
        }
    }
}

} // namespace varen::core
