// SPDX-License-Identifier: GPL-3.0-or-later
// Alarm and task file names, and the moment typed for a new one: any name is told a reminder or
// not, a reminder's name is due at its own minute and of its own day, and a moment the editor
// accepts makes such a name. Input: the name, then year, month, day, hour and minute, each after a
// newline.

#include "fuzz/fuzzsupport.h"
#include "reminders/remindertime.h"

#include <QDateTime>

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> pieces = fuzz::piecesOf(fuzz::bytesOf(data, size), '\n', 6);
    const QString name = QString::fromUtf8(pieces[0]);
    const QStringList names{name, QStringLiteral("202612130959.dat"), QStringLiteral("notes.txt")};
    const QString readable = reminders::readableMinute(name);
    FUZZ_REQUIRE(readable.size() <= 16);
    if (reminders::isReminderName(name)) {
        const QString minute = name.left(12);
        const QString day = name.left(8);
        FUZZ_REQUIRE(reminders::dueNames({name}, minute) == QStringList{name});
        FUZZ_REQUIRE(reminders::namesBeforeDay({name}, day).isEmpty());
        FUZZ_REQUIRE(reminders::hasNameOfDay(names, day));
    } else {
        FUZZ_REQUIRE(!reminders::dueNames(names, QStringLiteral("999999999999")).contains(name));
        FUZZ_REQUIRE(!reminders::namesBeforeDay(names, QStringLiteral("99999999")).contains(name));
    }

    const reminders::TypedMoment typed{QString::fromUtf8(pieces[1]), QString::fromUtf8(pieces[2]), QString::fromUtf8(pieces[3]),
                                       QString::fromUtf8(pieces[4]), QString::fromUtf8(pieces[5])};
    const QDateTime now(QDate(2026, 12, 13), QTime(10, 0));
    if (reminders::acceptsMoment(typed, now)) {
        const QString made = typed.minuteKey() + QStringLiteral(".dat");
        FUZZ_REQUIRE(reminders::isReminderName(made));
        FUZZ_REQUIRE(reminders::readableMinute(typed.minuteKey()) == typed.readable());
        FUZZ_REQUIRE(reminders::dueNames({made}, reminders::minuteKey(now)).isEmpty()
                     == (typed.minuteKey() > reminders::minuteKey(now)));
        // Within the bounds of each part; a day the month lacks other than in February (31 April)
        // is accepted as it stands.
        FUZZ_REQUIRE(typed.month >= QStringLiteral("01") && typed.month <= QStringLiteral("12"));
        FUZZ_REQUIRE(typed.day >= QStringLiteral("01") && typed.day <= QStringLiteral("31"));
        FUZZ_REQUIRE(typed.hour <= QStringLiteral("23") && typed.minute <= QStringLiteral("59"));
        if (typed.month == QStringLiteral("02"))
            FUZZ_REQUIRE(QDate(typed.year.toInt(), 2, typed.day.toInt()).isValid());
    }
    return 0;
}
