#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace varen::calendar {

// The eight digits YYYYMMDD that name a day's files and order by date when compared as text.
QString dateKey(QDate date);

// The number at the start of a text, as the original reads numbers out of file names:
// leading spaces skipped, then digits; no digits reads 0.
int leadingNumber(QStringView text);

} // namespace varen::calendar
