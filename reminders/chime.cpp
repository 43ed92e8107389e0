// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/chime.h"

namespace varen::reminders {

// Only the hour and minute decide: 09:00 and 14:30 are marks, 14:31 is not, and an invalid time is
// never a mark.
bool isHalfHourMark(const QTime& time) { return time.isValid() && (time.minute() == 0 || time.minute() == 30); }

bool ChimeRule::chimesAt(const QDateTime& now)
{
    if (!isHalfHourMark(now.time())) {
        chimedMark_ = {};
        return false;
    }
    // Seconds are dropped, so every tick within one minute gives the same mark: 10:30:05 and
    // 10:30:59 both give 10:30:00, and the second tick returns false.
    const QDateTime mark(now.date(), QTime(now.time().hour(), now.time().minute()));
    if (mark == chimedMark_)
        return false;
    chimedMark_ = mark;
    return true;
}

} // namespace varen::reminders
