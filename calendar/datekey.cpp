// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/datekey.h"

#include <algorithm>

namespace varen::calendar {

QString dateKey(QDate date) { return date.toString(QStringLiteral("yyyyMMdd")); }

bool allDigits(QStringView text)
{
    // Text that is empty gives false, and only the ASCII digits 0 to 9 count, so digits of other
    // scripts fail.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool namedByDateKey(QStringView path)
{
    // Only the eight characters just before ".dat" are tested: for "x/20240131.dat", mid(size -
    // 12, 8) gives "20240131".
    return path.endsWith(u".dat") && path.size() >= 12 && allDigits(path.mid(path.size() - 12, 8));
}

int leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int value = 0;
    // isDigit also accepts other scripts' digits, so the check below 128 keeps the sum to ASCII.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        // Once past 100,000,000 no more digits are read, so value * 10 + 9 stays within int.
        if (value > 100'000'000)
            break;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

} // namespace varen::calendar
