// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace varen::calendar {

// The eight digits YYYYMMDD that name a day's files and order by date when compared as text.
QString dateKey(QDate date);

// True for a non-empty text of the digits 0 to 9 only.
bool allDigits(QStringView text);

// A path whose name is a date key and ".dat" (YYYYMMDD.dat): the only kind of file that the
// day's commands ever delete.
bool namedByDateKey(QStringView path);

// The number at the start of a text, as the original reads numbers out of file names:
// leading spaces skipped, then digits; no digits reads 0.
int leadingNumber(QStringView text);

} // namespace varen::calendar
