// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/agendaalarm.h"

#include "calendar/agendafile.h"
#include "calendar/datekey.h"

namespace varen::calendar {

namespace {
// Puts a colon after the first two characters of a four-digit time, so "0630" becomes "06:30".
QString clockText(const QString& hhmm) { return hhmm.left(2) + u':' + hhmm.mid(2); }
} // namespace

QString agendaAlarmFileName(const QString& selectedDate, int slot)
{
    // The date key followed by the slot's hhmm; for example "20261214" and slot 5 (6 + 5/2 = 8,
    // odd, so "0830") give "202612140830.dat".
    return selectedDate + agendaSlotTime(slot) + QStringLiteral(".dat");
}

QString agendaAlarmContent(int slot, const QString& slotText)
{
    return clockText(agendaSlotTime(slot)) + QStringLiteral("\r\n") + slotText;
}

QString agendaAlarmConfirmation(const QString& selectedDate, int slot, const QString& slotText)
{
    // Splits the eight-character date key into year, month and day, so "20261214" reads
    // "2026-12-14".
    const QString date = selectedDate.left(4) + u'-' + selectedDate.mid(4, 2) + u'-' + selectedDate.mid(6, 2);
    return date + u' ' + clockText(agendaSlotTime(slot)) + QStringLiteral("\r\n\r\n") + slotText;
}

bool alarmStillToCome(const QString& selectedDate, int slot, const QDateTime& now)
{
    const QString today = dateKey(now.date());
    if (selectedDate > today)
        return true;
    // Both sides are four-digit hhmm strings, so comparing them as text orders them as times; the
    // comparison is strict, so at 10:00 slot 8 ("1000") is not still to come but slot 9 ("1030")
    // is.
    return selectedDate == today && agendaSlotTime(slot) > now.time().toString(QStringLiteral("hhmm"));
}

} // namespace varen::calendar
