// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "core/messagebox.h"
#include "platform/clock.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace varen::exchange {

// What taking the day's snapshot asks the user to read: nothing, a failure, or the things left out.
struct DailySnapshotNotice {
    enum class Kind { None, Failed, LeftOut };
    Kind kind = Kind::None;
    QString text;

    core::MessageIcon icon() const
    {
        return kind == Kind::Failed ? core::MessageIcon::Exclamation : core::MessageIcon::Information;
    }
};

// The day's snapshot of a running program: taken at the first start of a day, and again when the
// day turns while the program runs, so a user who never closes it still has a snapshot a day.
// Each day is tried once: a failure is told once, not at every minute after it.
class DailySnapshots {
public:
    DailySnapshots(core::DataPaths paths, const platform::Clock& clock);

    // Takes the day's snapshot when this day has not been tried yet.
    DailySnapshotNotice takeWhenDue();

private:
    core::DataPaths paths_;
    const platform::Clock& clock_;
    QDate triedOn_;
    QStringList toldLeftOut_; // told once while the program runs, until it changes
};

// The notice that names what a snapshot left out: no one's data (a pipe, a socket, a device).
QString leftOutOfSnapshotMessage(const QStringList& skipped);

} // namespace varen::exchange
