#pragma once

#include <QDateTime>

namespace varen::platform {

// The current date and time and the tick count; tests hand the windows a scripted clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual qint64 tickCount() const = 0; // milliseconds since an arbitrary start
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 tickCount() const override;
};

} // namespace varen::platform
