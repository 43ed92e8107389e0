// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/quietfolder.h"

#include <QFileInfo>

namespace varen::reminders {

namespace {
constexpr qint64 settleSeconds = 3;
}

bool QuietFolder::stillQuiet(const QString& minuteKey)
{
    // Read before the folder is listed: a change that comes in between is seen at the next tick.
    looked_ = {minuteKey, QFileInfo(folder_).lastModified()};
    // Time stamps are coarse (a few milliseconds, or whole seconds on some file systems): two
    // changes close together can share one, so a folder changed just now is always listed.
    const bool settled = looked_.changed.isValid() && looked_.changed.secsTo(QDateTime::currentDateTime()) >= settleSeconds;
    return settled && !quiet_.minute.isEmpty() && looked_ == quiet_;
}

} // namespace varen::reminders
