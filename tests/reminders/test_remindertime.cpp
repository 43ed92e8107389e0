// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/alarmfile.h"
#include "reminders/remindertime.h"

#include "../support/temproot.h"

#include <gtest/gtest.h>

namespace {

using varen::reminders::TypedMoment;

struct MomentCase {
    // This names the case in failure messages.
    const char* what;
    // These are the five boxes as typed text: year, month, day, hour and minute.
    TypedMoment typed;
    // This is the moment the typed one is checked against; anything earlier than its minute is
    // refused.
    QDateTime now;
    bool accepted;
};

QDateTime at(int year, int month, int day, int hour, int minute) { return {QDate(year, month, day), QTime(hour, minute)}; }

// Builds the boxes from text, in the order year, month, day, hour, minute.
TypedMoment moment(const char* year, const char* month, const char* day, const char* hour, const char* minute)
{
    return {QString::fromUtf8(year), QString::fromUtf8(month), QString::fromUtf8(day), QString::fromUtf8(hour),
            QString::fromUtf8(minute)};
}

TEST(AcceptsMoment, FollowsTheRulesForDatesAndTimes)
{
    const QDateTime now = at(2026, 12, 13, 10, 0);
    const QDateTime early = at(2002, 6, 1, 0, 0); // so that the bounds are what refuses, not the past
    // The current minute passes and 09:59 does not. Years run from 2003 through 2099. The early
    // now keeps the 2003 and 2004 cases from being refused as past.
    const MomentCase cases[] = {
        {"the current minute", moment("2026", "12", "13", "10", "00"), now, true},
        {"the minute before", moment("2026", "12", "13", "09", "59"), now, false},
        {"a day before", moment("2026", "12", "12", "23", "59"), now, false},
        {"year 2002", moment("2002", "12", "31", "23", "59"), early, false},
        {"year 2003", moment("2003", "01", "01", "00", "00"), early, true},
        {"year 2099", moment("2099", "12", "31", "23", "59"), now, true},
        {"year 2100", moment("2100", "01", "01", "00", "00"), now, false},
        {"month 00", moment("2027", "00", "10", "10", "00"), now, false},
        {"month 13", moment("2027", "13", "10", "10", "00"), now, false},
        {"day 00", moment("2027", "01", "00", "10", "00"), now, false},
        {"day 32", moment("2027", "01", "32", "10", "00"), now, false},
        {"hour 24", moment("2027", "01", "10", "24", "00"), now, false},
        {"minute 60", moment("2027", "01", "10", "10", "60"), now, false},
        {"hour and minute 00", moment("2027", "01", "10", "00", "00"), now, true},
        {"29 February of a leap year", moment("2004", "02", "29", "12", "00"), early, true},
        {"29 February of a common year", moment("2003", "02", "29", "12", "00"), early, false},
        {"29 February 2028", moment("2028", "02", "29", "12", "00"), now, true},
        {"30 February of a leap year", moment("2028", "02", "30", "12", "00"), now, false},
        {"31 April", moment("2027", "04", "31", "12", "00"), now, true},
        {"a year of three characters", moment("202", "12", "13", "10", "30"), now, false},
        {"a minute of one character", moment("2026", "12", "13", "10", "5"), now, false},
        {"a letter in the year", moment("20a7", "01", "10", "10", "00"), now, false},
        {"a letter in the minute", moment("2027", "01", "10", "10", "0x"), now, false},
        {"a space in the day", moment("2027", "01", " 1", "10", "00"), now, false},
        {"signs in the hour", moment("2027", "01", "10", "+1", "00"), now, false},
        {"digits of another script", moment("2027", "01", "10", "1\u0661", "00"), now, false},
        {"empty boxes", moment("", "", "", "", ""), now, false},
    };
    // The day is checked only against 1 to 31, so 31 April passes, yet February is checked for
    // leap years: 29 February passes only in a leap year, and the 30th never does. Each box needs
    // exactly its width in plain digits, so short boxes, letters, spaces, signs, digits of another
    // script and empty boxes are all refused.
    for (const MomentCase& c : cases)
        EXPECT_EQ(varen::reminders::acceptsMoment(c.typed, c.now), c.accepted) << c.what;
}

TEST(ReminderNames, OnlyTheDueMinuteFormIsOurs)
{
    using varen::reminders::isReminderName;
    // An alarm name is twelve digits followed by a lower-case ".dat".
    EXPECT_TRUE(isReminderName(QStringLiteral("202612131000.dat")));
    // Ten or thirteen digits, a letter, an upper-case extension, an added suffix and the empty
    // name all fail.
    for (const char* name : {"2026121310.dat", "2026121310001.dat", "20261213100a.dat", "item12131000.dat", "202612131000.DAT",
                             "202612131000.dat.tmp", "20261213notes.dat", ""})
        EXPECT_FALSE(isReminderName(QString::fromLatin1(name))) << name;
}

TEST(ReminderNames, DueBeforeDayAndOfDayCompareTheirMinutesAsText)
{
    const QStringList names{QStringLiteral("202612141000.dat"),  QStringLiteral("202612131000.dat"),
                            QStringLiteral("202612120800.dat"),  QStringLiteral("202612131001.dat"),
                            QStringLiteral("2026121309001.dat"), QStringLiteral("20261212old.dat")};
    // Only valid names whose minute text is not after 202612131000 are kept, returned in name
    // order. The input lists 1000 before 0800, but 0800 comes first. 2026121309001.dat is dropped
    // as an invalid name.
    EXPECT_EQ(varen::reminders::dueNames(names, QStringLiteral("202612131000")),
              (QStringList{QStringLiteral("202612120800.dat"), QStringLiteral("202612131000.dat")}));
    // This also needs the first eight digits to match the day of the given minute, which drops the
    // 12th.
    EXPECT_EQ(varen::reminders::dueNamesOfDay(names, QStringLiteral("202612131000")),
              QStringList{QStringLiteral("202612131000.dat")});
    EXPECT_TRUE(varen::reminders::dueNamesOfDay(names, QStringLiteral("202612150000")).isEmpty());
    // Valid names dated before 20261213 are kept; 20261212old.dat is dropped as an invalid name.
    EXPECT_EQ(varen::reminders::namesBeforeDay(names, QStringLiteral("20261213")),
              QStringList{QStringLiteral("202612120800.dat")});
    EXPECT_TRUE(varen::reminders::hasNameOfDay(names, QStringLiteral("20261214")));
    EXPECT_FALSE(varen::reminders::hasNameOfDay(names, QStringLiteral("20261215")));
    // The name starts with the day, but it is not a valid name, so it does not count.
    EXPECT_FALSE(varen::reminders::hasNameOfDay({QStringLiteral("20261215x.dat")}, QStringLiteral("20261215")));
}

TEST(EditorAlarmContent, IsTheDateTabTimeAnEmptyLineAndTheMessageWithoutTrailingSpaces)
{
    const TypedMoment due = moment("2004", "03", "15", "09", "05");
    // The content is the date as yyyy-MM-dd, a tab, hh:mm, CR LF, an empty line, then the message.
    EXPECT_EQ(varen::reminders::editorAlarmContent(due, QStringLiteral("Call Ana")),
              QStringLiteral("2004-03-15\t09:05\r\n\r\nCall Ana"));
    // Leading spaces and the inner line break are kept; only trailing spaces are removed.
    EXPECT_EQ(varen::reminders::editorAlarmContent(due, QStringLiteral("  Call\r\nAna  ")),
              QStringLiteral("2004-03-15\t09:05\r\n\r\n  Call\r\nAna"));
    // A message of spaces alone leaves just the header and the empty line.
    EXPECT_EQ(varen::reminders::editorAlarmContent(due, QStringLiteral("   ")), QStringLiteral("2004-03-15\t09:05\r\n\r\n"));
}

TEST(MissedAlarms, AreTheAlarmsOfDaysGoneByWithTheirTexts)
{
    varen::test::TempRoot root;
    const QString folder = root.path() + u'/';
    varen::test::writeBytes(folder + QStringLiteral("202612120930.dat"), "09:30\r\nDentist");
    // Bytes that are not readable text still count as a missed alarm.
    varen::test::writeBytes(folder + QStringLiteral("202611010800.dat"), QByteArray("\x00\xff\x00", 3));
    // An alarm from the given day itself is not missed, even though its minute is early.
    varen::test::writeBytes(folder + QStringLiteral("202612130800.dat"), "today, earlier");
    varen::test::writeBytes(folder + QStringLiteral("20261201notes.dat"), "not an alarm");

    // Only valid names from days before 20261213 are read, in name order, so 20261101 comes before
    // 20261212.
    const auto missed = varen::reminders::readMissedAlarms(folder, QStringLiteral("20261213"));
    ASSERT_EQ(missed.size(), 2);
    EXPECT_EQ(missed[0].name, QStringLiteral("202611010800.dat"));
    EXPECT_EQ(missed[1].text, QStringLiteral("09:30\r\nDentist"));

    // The summary starts with the first alarm's due minute written as "2026-11-01 08:00", and it
    // ends, after an empty line, with the number passed in, shown as "+ 1".
    const QString summary = varen::reminders::missedAlarmsSummary(missed, 1);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("2026-11-01 08:00\r\n"))) << summary.toStdString();
    EXPECT_TRUE(summary.endsWith(QStringLiteral("\r\n\r\n+ 1"))) << summary.toStdString();
}

TEST(AlarmText, IsTheContentOrWhenItCannotBeReadTheMinuteItWasDue)
{
    varen::test::TempRoot root;
    const QString folder = root.path() + u'/';
    // The lone byte 0xe9 is not valid UTF-8, yet it reads as é, so this content is decoded byte by
    // byte.
    varen::test::writeBytes(folder + QStringLiteral("202612131000.dat"), "Caf\xe9");
    // A 300 KiB file does not yield its text; its due minute is returned instead, as it is for the
    // missing 12:00 file.
    varen::test::writeBytes(folder + QStringLiteral("202612131100.dat"), QByteArray(300 * 1024, 'x'));
    EXPECT_EQ(varen::reminders::alarmText(folder, QStringLiteral("202612131000.dat")), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(varen::reminders::alarmText(folder, QStringLiteral("202612131100.dat")), QStringLiteral("2026-12-13 11:00"));
    EXPECT_EQ(varen::reminders::alarmText(folder, QStringLiteral("202612131200.dat")), QStringLiteral("2026-12-13 12:00"));
}

} // namespace
