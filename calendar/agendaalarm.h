// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace varen::calendar {

// An agenda slot turned into an alarm: the file <alarms folder>/YYYYMMDDhhmm.dat holding the
// slot time "hh:mm", CR LF, then the slot's text as it stands.
QString agendaAlarmFileName(const QString& selectedDate, int slot);
QString agendaAlarmContent(int slot, const QString& slotText);
// "yyyy-mm-dd hh:mm", an empty line, the slot's text: what the confirmation shows.
QString agendaAlarmConfirmation(const QString& selectedDate, int slot, const QString& slotText);

// An alarm is made only for a time still to come: a later day, or today at a later minute.
bool alarmStillToCome(const QString& selectedDate, int slot, const QDateTime& now);

} // namespace varen::calendar
