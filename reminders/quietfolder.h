// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace varen::reminders {

// Remembers that a reminder folder held nothing due in a given minute, so that the next tick in
// that minute need not list it again: what is due can only change with the minute or with the
// folder, and a folder's modification time changes whenever a file is added, renamed or removed.
class QuietFolder {
public:
    explicit QuietFolder(QString folder) : folder_(std::move(folder)) {}

    // True when the folder is unchanged since a look in this minute found nothing due.
    bool stillQuiet(const QString& minuteKey);
    // The look that followed stillQuiet() found nothing due.
    void foundNothingDue() { quiet_ = looked_; }
    // Something was written that must be looked at even within the same minute.
    void forget() { quiet_ = {}; }

private:
    struct Look {
        QString minute;
        QDateTime changed;
        bool operator==(const Look&) const = default;
    };
    QString folder_;
    Look looked_;
    Look quiet_;
};

} // namespace varen::reminders
