// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace varen::shell {

namespace {

class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the painting of this round has reached the screen.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0); // not asking the windows: the language choice refuses to close
            });
        }
        return false;
    }
};

} // namespace

void quitWhenPainted(QWidget* window)
{
    if (window)
        new FirstPaint(window);
}

} // namespace varen::shell
