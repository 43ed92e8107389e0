#include "platform/clock.h"

#include <QDeadlineTimer>

namespace varen::platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::tickCount() const { return QDeadlineTimer::current().deadline(); }

} // namespace varen::platform
