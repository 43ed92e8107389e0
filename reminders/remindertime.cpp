// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/remindertime.h"

#include "core/filehelpers.h"

#include <algorithm>

namespace varen::reminders {

namespace {

bool allDigits(const QString& text)
{
    // An empty text passes, as `all_of` over no characters is true; the callers check lengths
    // first, so only fixed-width fields reach it.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Bounds compare as text, as the names do: both sides have the same number of digits here.
bool between(const QString& value, const char* lowestAllowed, const char* highestAllowed)
{
    return value >= QLatin1String(lowestAllowed) && value <= QLatin1String(highestAllowed);
}

} // namespace

// The two-digit and four-digit fields give keys of fixed width, which is why text order matches
// time order in every comparison below.
QString minuteKey(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyyMMddHHmm")); }

QString dayKey(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyyMMdd")); }

QString readableMinute(const QString& key)
{
    // Cuts the key at characters 0–3, 4–5, 6–7, 8–9 and 10–11; `mid` past the end gives empty
    // pieces, so a short key yields a short, partly empty result with no error.
    return key.left(4) + u'-' + key.mid(4, 2) + u'-' + key.mid(6, 2) + u' ' + key.mid(8, 2) + u':' + key.mid(10, 2);
}

bool isReminderName(const QString& name)
{
    // Sixteen is twelve digits plus the four characters of ".dat"; the ending is matched with its
    // case, so ".DAT" is not one of ours.
    return name.size() == 16 && name.endsWith(QStringLiteral(".dat")) && allDigits(name.left(12));
}

QStringList dueNames(const QStringList& names, const QString& key)
{
    QStringList due;
    // Only the first twelve characters are compared, so "equal" means due this very minute and
    // "less" means overdue.
    for (const QString& name : names)
        if (isReminderName(name) && QStringView(name).left(12) <= key)
            due << name;
    // Sorting puts the oldest due reminder first, in the order they are run.
    std::sort(due.begin(), due.end());
    return due;
}

QStringList dueNamesOfDay(const QStringList& names, const QString& minuteKey)
{
    QStringList due = dueNames(names, minuteKey);
    // Keeps a name only when its first eight characters, the day, equal the minute key's day, so
    // yesterday's leftover is dropped even though it is due.
    due.removeIf([&](const QString& name) { return QStringView(name).left(8) != QStringView(minuteKey).left(8); });
    return due;
}

QStringList namesBeforeDay(const QStringList& names, const QString& key)
{
    QStringList past;
    for (const QString& name : names)
        if (isReminderName(name) && QStringView(name).left(8) < key)
            past << name;
    std::sort(past.begin(), past.end());
    return past;
}

bool hasNameOfDay(const QStringList& names, const QString& key)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return isReminderName(name) && QStringView(name).left(8) == key; });
}

bool acceptsMoment(const TypedMoment& typed, const QDateTime& now)
{
    const QString parts[] = {typed.year, typed.month, typed.day, typed.hour, typed.minute};
    // The sizes are checked before anything else, so the digit test and the text comparisons in
    // `between` always compare strings of equal length.
    if (typed.year.size() != 4 || typed.month.size() != 2 || typed.day.size() != 2 || typed.hour.size() != 2
        || typed.minute.size() != 2)
        return false;
    // Anything but digits would make a name that never comes due: refused rather than stored.
    if (!std::all_of(std::begin(parts), std::end(parts), allDigits))
        return false;
    // A moment equal to the current minute is accepted; only earlier minutes are refused.
    if (typed.minuteKey() < minuteKey(now))
        return false;
    if (!between(typed.year, "2003", "2099") || !between(typed.month, "01", "12") || !between(typed.day, "01", "31")
        || !between(typed.hour, "00", "23") || !between(typed.minute, "00", "59"))
        return false;
    // Only February is checked against `core::daysInMonth`; a day "31" in month "04" still passes.
    if (typed.month == QStringLiteral("02") && typed.day.toInt() > core::daysInMonth(2, typed.year.toInt()))
        return false;
    return true;
}

} // namespace varen::reminders
