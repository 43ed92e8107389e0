// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/floatingstrip.h"

#include "core/twips.h"
#include "core/windowkeys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace varen::reminders {

using core::px;

FloatingStrip::FloatingStrip(const QString& name, int widthTwips, int heightTwips, QList<int> closingKeys)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), closingKeys_(std::move(closingKeys))
{
    setObjectName(name);
    setWindowTitle(name);
    setFixedSize(px(widthTwips), px(heightTwips));
    Command1 = core::keyOnlyButton(this, QStringLiteral("Command1"));
    // Keys reach close() through this button: keyPressEvent clicks it, so a closing key and a
    // click end the same way.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

void FloatingStrip::closeOnDoubleClick(QWidget* control)
{
    doubleClickControl_ = control;
    // The strip filters the control's events, so the double click is taken before the control
    // itself sees it.
    control->installEventFilter(this);
}

bool FloatingStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == doubleClickControl_ && event->type() == QEvent::MouseButtonDblClick) {
        close();
        // The double click is consumed here and never reaches the control.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FloatingStrip::keyPressEvent(QKeyEvent* event)
{
    if (closingKeys_.contains(event->key()))
        Command1->click();
    else
        QWidget::keyPressEvent(event);
}

bool FloatingStrip::event(QEvent* event)
{
    // Raising at each activation puts the strip back above windows that went over it in the
    // meantime.
    if (event->type() == QEvent::WindowActivate)
        raise();
    return QWidget::event(event);
}

void FloatingStrip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        applyLanguage();
    QWidget::changeEvent(event);
}

void FloatingStrip::closeEvent(QCloseEvent* event)
{
    // The subclass's aboutToClose runs before the close goes on; deleteLater then destroys the
    // strip once the event loop runs again.
    aboutToClose();
    QWidget::closeEvent(event);
    deleteLater();
}

} // namespace varen::reminders
