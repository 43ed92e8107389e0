#include "calendar/datekey.h"

namespace varen::calendar {

QString dateKey(QDate date) { return date.toString(QStringLiteral("yyyyMMdd")); }

int leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int value = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        if (value > 100'000'000)
            break;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

} // namespace varen::calendar
