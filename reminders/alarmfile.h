// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/remindertime.h"

#include <QList>
#include <QString>

namespace varen::reminders {

// What the alarm editor stores: "YYYY-MM-DD", TAB, "hh:mm", an empty line, then the message as
// typed (file line breaks), with no line end after it; spaces at the end of the whole are dropped.
QString editorAlarmContent(const TypedMoment& due, const QString& message);

// The message of an alarm's content: what follows the editor's date, time and empty line, or the
// whole content (trimmed) when it is not laid out so.
QString alarmMessage(const QString& content);

// The text an alarm shows: its content, or, when the file cannot be read as text, the moment it
// was due, so that it still rings and says when.
QString alarmText(const QString& folder, const QString& name);

// Alarms of days gone by, read before they are cleaned away so the user sees what was missed.
struct MissedAlarm {
    QString name;
    QString text;
};
QList<MissedAlarm> readMissedAlarms(const QString& folder, const QString& today);
// One paragraph an alarm: its moment, then its text; at most `shown` of them, then "+ n".
QString missedAlarmsSummary(const QList<MissedAlarm>& missed, int shown);

} // namespace varen::reminders
