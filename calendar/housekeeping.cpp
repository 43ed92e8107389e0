// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/housekeeping.h"

#include "calendar/datekey.h"
#include "core/filehelpers.h"
#include "core/settingnames.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>

namespace varen::calendar {

namespace {

bool datedBefore(const QString& name, const QString& todayKey)
{
    const QStringView key = QStringView(name).left(8);
    // The name needs an eight-digit prefix and ".dat", and its key is compared as text with
    // todayKey.
    return key.size() == 8 && allDigits(key) && name.endsWith(QStringLiteral(".dat")) && key < QStringView(todayKey);
}

QStringList removeAll(const QString& folder, const QStringList& names)
{
    QStringList removed;
    // Only names whose removal succeeded are returned; the rest stay in the folder and are not
    // reported.
    for (const QString& name : names)
        if (QFile::remove(folder + name))
            removed << name;
    return removed;
}

// "7" gives "07", "2003" gives "03": a "0" in front, then the last two characters.
QString twoCharacters(const QString& piece) { return (u'0' + piece).right(2); }

// Years of two digits read as the platform does: 00 to 29 in this century, 30 to 99 in the last.
int fullYear(const QString& text, bool* ok)
{
    const int year = text.toInt(ok);
    // "05" gives 2005 and "45" gives 1945; "045" is three characters and stays 45.
    if (*ok && text.size() <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

} // namespace

QStringList deleteNotesBefore(const QString& notesFolder, const QString& todayKey)
{
    QStringList before;
    for (const QString& name : core::listDataFiles(notesFolder))
        if (datedBefore(name, todayKey))
            before << name;
    return removeAll(notesFolder, before);
}

QStringList deleteAllNotes(const QString& notesFolder) { return removeAll(notesFolder, core::listDataFiles(notesFolder)); }

// An empty stored value (never set) counts as on; any value other than "1" is off.
bool agendaMaintenanceOn(const QString& stored) { return stored.isEmpty() || stored == QStringLiteral("1"); }

bool agendaMaintenanceOn(const core::SettingsStore& settings)
{
    return agendaMaintenanceOn(settings.read(core::setting::agendaMaintenance));
}

QStringList agendaMaintenance(const QString& agendaFolder, const QString& todayKey)
{
    QStringList before;
    for (const QString& name : core::listDataFiles(agendaFolder)) {
        // A name that is not a dated .dat also ends the loop, as does any key of today or later.
        if (!datedBefore(name, todayKey))
            break; // the list is in date order: the rest is today or later
        before << name;
    }
    return removeAll(agendaFolder, before);
}

QString normalizeTypedDate(const QString& answer, QDate today)
{
    QString text = answer;
    // Dots and dashes become slashes, so "5.3.24" and "5-3-24" both read as "5/3/24".
    text.replace(u'.', u'/').replace(u'-', u'/');

    const QStringList pieces = text.split(u'/');
    QString result;
    // Every piece but the last gets two characters: "5/3/24" becomes "05/03/24", and "2003/4"
    // becomes "03/4".
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        result += twoCharacters(pieces[i]) + u'/';
    result += pieces.last();

    const QString month = QString::number(today.month());
    // Without a slash, one or two characters are a day in today's month ("7" gives "7/3/" in
    // March); longer runs split as DDMM then the rest ("050324" gives "/05/03/24").
    if (!result.contains(u'/')) {
        if (result.size() <= 2)
            result += u'/' + month + u'/';
        else
            result = u'/' + result.left(2) + u'/' + result.mid(2, 2) + u'/' + result.mid(4);
    } else if (result.size() == 5) {
        // Five characters, such as "05/03", are day and month; the trailing slash lets today's
        // year be added below.
        result += u'/';
    } else if (result.size() < 3) {
        result += u'/' + month + u'/';
    }

    result = core::trimSpaces(result);
    // The slash put in front of split digits is dropped, and a trailing slash takes today's year:
    // "05/03/" gets the current year appended.
    if (result.startsWith(u'/'))
        result.remove(0, 1);
    if (result.endsWith(u'/'))
        result += QString::number(today.year());
    return result;
}

TypedDate readTypedDate(const QString& answer, QDate today)
{
    TypedDate date;
    if (answer.isEmpty())
        return date;
    const QString normalized = normalizeTypedDate(answer, today);
    const QStringList parts = normalized.split(u'/');
    bool dayOk = false, monthOk = false, yearOk = false;
    // Anything but exactly three parts leaves the ok flags false and reads as Invalid.
    const int day = parts.size() == 3 ? parts[0].trimmed().toInt(&dayOk) : 0;
    const int month = parts.size() == 3 ? parts[1].trimmed().toInt(&monthOk) : 0;
    const int year = parts.size() == 3 ? fullYear(parts[2].trimmed(), &yearOk) : 0;
    // A day of 1 to 31 in a month of 1 to 12 reads as a date; whether the month has that day
    // is the command's own question.
    if (!dayOk || !monthOk || !yearOk || day < 1 || day > 31 || month < 1 || month > 12 || year < 0) {
        date.outcome = TypedDate::Outcome::Invalid;
        // An invalid answer still carries its normalized text for the command to show.
        date.formatted = normalized;
        return date;
    }
    // Zero-padded: day 5, month 3 and typed year 24 (read as 2024) give "05/03/2024".
    date.formatted = QStringLiteral("%1/%2/%3")
                         .arg(day, 2, 10, QLatin1Char('0'))
                         .arg(month, 2, 10, QLatin1Char('0'))
                         .arg(year, 4, 10, QLatin1Char('0'));
    date.day = day;
    date.month = month;
    date.year = year;
    // Years outside four digits are kept but marked OutOfRange: "5/3/123" gives year 123 and
    // "05/03/0123".
    date.outcome = year >= 1000 && year <= 9999 ? TypedDate::Outcome::Date : TypedDate::Outcome::OutOfRange;
    return date;
}

} // namespace varen::calendar
