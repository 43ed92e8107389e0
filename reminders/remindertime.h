// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace varen::reminders {

// Alarms and tasks are files named after their due minute, "YYYYMMDDhhmm.dat", so that the names
// sort in time order and every due test is a comparison of text.

QString minuteKey(const QDateTime& moment); // YYYYMMDDhhmm
QString dayKey(const QDateTime& moment);    // YYYYMMDD
// "YYYY-MM-DD hh:mm" of a twelve-digit minute key.
QString readableMinute(const QString& minuteKey);

// A name of exactly that form. Anything else in the folder is no reminder of ours: it never
// rings, never opens and is never deleted.
bool isReminderName(const QString& name);
// Reminders whose minute is the given one or earlier, in name order.
QStringList dueNames(const QStringList& names, const QString& minuteKey);
// Reminders of the given minute's day whose minute is that one or earlier, in name order: an
// alarm of an earlier day is never rung, it is listed and deleted at start.
QStringList dueNamesOfDay(const QStringList& names, const QString& minuteKey);
// Reminders of days before the given one, in name order.
QStringList namesBeforeDay(const QStringList& names, const QString& dayKey);
bool hasNameOfDay(const QStringList& names, const QString& dayKey);

// A date and time as typed into the five boxes of the alarm and task windows.
struct TypedMoment {
    QString year, month, day, hour, minute;

    QString minuteKey() const { return year + month + day + hour + minute; }
    QString dayKey() const { return year + month + day; }
    QString readable() const { return year + u'-' + month + u'-' + day + u' ' + hour + u':' + minute; }
};

// Whether an alarm or task may be set for the typed moment at `now`: four digits of year and two
// of everything else, not before the current minute, a year from 2003 to 2099, a month from 01
// to 12, a day from 01 to 31 (29 February only in a leap year; the other months are not checked
// for their length), an hour from 00 to 23 and a minute from 00 to 59.
bool acceptsMoment(const TypedMoment& typed, const QDateTime& now);

} // namespace varen::reminders
