// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace varen::reminders {

// Whether hh:mm is a full or half hour (00:00, 00:30 ... 23:30).
bool isHalfHourMark(const QTime& time);

// The clock bar's chime: each half-hour mark chimes once, at the first tick within its minute.
// The mark that chimed is remembered by its date and minute, so a clock that jumps never chimes a
// mark twice nor keeps the next mark from chiming.
class ChimeRule {
public:
    // True when this tick chimes.
    bool chimesAt(const QDateTime& now);

private:
    QDateTime chimedMark_;
};

} // namespace varen::reminders
