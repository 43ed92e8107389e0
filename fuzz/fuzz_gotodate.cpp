// SPDX-License-Identifier: GPL-3.0-or-later
// The answer typed to go to a date: any text is read as a date, out of range, or not a date, and
// a date it names reads again as the same date.

#include "calendar/housekeeping.h"
#include "fuzz/fuzzsupport.h"

using namespace varen;
using calendar::TypedDate;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QDate today(2026, 12, 13);
    const QString answer = QString::fromUtf8(fuzz::bytesOf(data, size));
    const TypedDate date = calendar::readTypedDate(answer, today);
    if (answer.isEmpty()) {
        FUZZ_REQUIRE(date.outcome == TypedDate::Outcome::Nothing);
        return 0;
    }
    FUZZ_REQUIRE(date.outcome != TypedDate::Outcome::Nothing);
    if (date.outcome == TypedDate::Outcome::Invalid)
        return 0;
    FUZZ_REQUIRE(date.day >= 1 && date.day <= 31 && date.month >= 1 && date.month <= 12);
    FUZZ_REQUIRE((date.outcome == TypedDate::Outcome::Date) == (date.year >= 1000 && date.year <= 9999));
    if (date.outcome != TypedDate::Outcome::Date)
        return 0;
    const TypedDate again = calendar::readTypedDate(date.formatted, today);
    FUZZ_REQUIRE(again.outcome == date.outcome);
    FUZZ_REQUIRE(again.day == date.day && again.month == date.month && again.year == date.year);
    FUZZ_REQUIRE(again.formatted == date.formatted);
    return 0;
}
