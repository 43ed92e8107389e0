// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace varen::platform {

// The current date and time, the tick count, and waiting; tests hand the windows a scripted clock
// whose time moves only when they say so.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual qint64 tickCount() const = 0; // milliseconds since an arbitrary start
    // Returns after the given time while the event loop keeps running.
    virtual void wait(int milliseconds) = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 tickCount() const override;
    void wait(int milliseconds) override;
};

} // namespace varen::platform
