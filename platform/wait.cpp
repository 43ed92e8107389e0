// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wait.h"

#include <QEventLoop>
#include <QTimer>

namespace varen::platform {

void waitMilliseconds(int milliseconds)
{
    // Zero or a negative time returns at once, without running the event loop.
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    // PreciseTimer keeps millisecond accuracy instead of the slack a coarse timer may take.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace varen::platform
