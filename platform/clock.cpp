// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include "platform/wait.h"

#include <QDeadlineTimer>

namespace varen::platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

// QDeadlineTimer reads the monotonic clock in milliseconds, so ticks don't jump when the wall
// clock is set.
qint64 SystemClock::tickCount() const { return QDeadlineTimer::current().deadline(); }

void SystemClock::wait(int milliseconds) { waitMilliseconds(milliseconds); }

} // namespace varen::platform
