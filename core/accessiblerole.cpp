// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/accessiblerole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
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

class TipAsName final : public QObject {
public:
    explicit TipAsName(QWidget* control) : QObject(control) { control->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange) {
            auto* control = static_cast<QWidget*>(watched);
            control->setAccessibleName(control->toolTip());
        }
        return false;
    }
};

} // namespace

void nameAfterTip(QWidget* control)
{
    control->setAccessibleName(control->toolTip());
    new TipAsName(control);
}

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
