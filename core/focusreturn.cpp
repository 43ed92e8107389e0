// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/focusreturn.h"

#include <QApplication>
#include <QDateTime>
#include <QVariant>

namespace varen::core {

namespace {

constexpr const char* returningProperty = "varenFocusReturningAt";
// Long enough for the window manager's focus changes after the box is gone; short enough that the
// user's own coming back later is not taken for it.
constexpr qint64 returnMilliseconds = 2000;

} // namespace

FocusReturn::FocusReturn(QWidget* raisedFrom)
    : window_(raisedFrom ? raisedFrom->window() : nullptr), focused_(QApplication::focusWidget())
{
}

FocusReturn::~FocusReturn()
{
    if (!window_ || !window_->isVisible())
        return;
    window_->setProperty(returningProperty, QDateTime::currentMSecsSinceEpoch());
    window_->raise();
    window_->activateWindow();
    if (focused_ && focused_->window() == window_)
        focused_->setFocus(Qt::OtherFocusReason);
}

bool focusReturnedFromBox(QWidget* window)
{
    const QVariant marked = window->property(returningProperty);
    if (!marked.isValid())
        return false;
    window->setProperty(returningProperty, QVariant());
    return QDateTime::currentMSecsSinceEpoch() - marked.toLongLong() <= returnMilliseconds;
}

} // namespace varen::core
