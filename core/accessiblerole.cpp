// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/accessiblerole.h"

#include "core/tabaccessible.h"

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

// The program's own windows built on a plain QWidget (the tool windows) would be taken for a
// filler inside nothing; they are windows, as dialogs and the main window are. Asked with the
// window's own class first, so that a class Qt knows better (a dialog, a menu) is left to Qt.
QAccessibleInterface* plainWindows(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() || widget->property(messageProperty).toBool())
        return nullptr;
    const QMetaObject* qtClass = object->metaObject();
    while (qtClass && !QByteArray(qtClass->className()).startsWith('Q'))
        qtClass = qtClass->superClass();
    if (!qtClass || qstrcmp(qtClass->className(), "QWidget") != 0)
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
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

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(messageWindows);
        QAccessible::installFactory(plainWindows);
        QAccessible::installFactory(tabStrips);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceAsMessage(QWidget* window)
{
    installAccessibleRoles();
    window->setProperty(messageProperty, true);
}

} // namespace varen::core
