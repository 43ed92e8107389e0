// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/accessiblerole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace varen::core {

namespace {

constexpr const char* messageProperty = "varenAnnouncedAsMessage";

QAccessibleInterface* messageWindows(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(messageProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void announceAsMessage(QWidget* window)
{
    static const bool installed = [] {
        QAccessible::installFactory(messageWindows);
        return true;
    }();
    Q_UNUSED(installed);
    window->setProperty(messageProperty, true);
}

} // namespace varen::core
