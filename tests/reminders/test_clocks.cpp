// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/chime.h"
#include "reminders/connectioncount.h"
#include "reminders/connectionlog.h"

#include "../support/temproot.h"
#include "../support/undeletable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace varen::reminders;

// The time is built on a day of December 2026, the 13th unless another day is given; the text is
// parsed as hh:mm:ss, so "14:30:00" gives 14:30 exactly.
QDateTime at(const char* time, int day = 13)
{
    return {QDate(2026, 12, day), QTime::fromString(QString::fromLatin1(time), "hh:mm:ss")};
}

TEST(Chime, EachHalfHourMarkChimesOnceAtTheFirstTickOfItsMinute)
{
    struct Case {
        const char* name;
        std::vector<QDateTime> ticks;
        std::vector<int> chimingTicks; // indexes into ticks
    };
    // A mark chimes at the first tick inside a :00 or :30 minute and not again within that minute.
    // In the first case 13:59:59 is before the mark, 14:00:00 chimes, 14:00:01 and 14:00:59 are
    // the same minute, and 14:01:00 is past it.
    const Case cases[] = {
        {"full hour, every second through its minute",
         {at("13:59:59"), at("14:00:00"), at("14:00:01"), at("14:00:59"), at("14:01:00")},
         {1}},
        {"half hour", {at("14:29:59"), at("14:30:00"), at("14:30:30"), at("14:31:00")}, {1}},
        {"quarter past is no mark", {at("14:14:59"), at("14:15:00"), at("14:15:30")}, {}},
        {"opened within the mark's minute", {at("14:30:20"), at("14:30:21"), at("14:30:59")}, {0}},
        {"two marks in a row", {at("14:00:00"), at("14:00:01"), at("14:30:00"), at("15:00:00")}, {0, 2, 3}},
        {"the clock goes back within the minute", {at("14:30:30"), at("14:30:10"), at("14:30:40")}, {0}},
        {"the clock jumps from one mark to the next", {at("14:00:30"), at("14:30:05")}, {0, 1}},
        {"the same mark of the next day", {at("00:00:10", 13), at("00:00:10", 14)}, {0, 1}},
        {"midnight and 23:30", {at("23:30:00"), at("23:59:59"), at("00:00:00", 14)}, {0, 2}},
    };
    // Opening at 14:30:20 chimes at once, and moving back to 14:30:10 does not chime again. The
    // same minute on the next day does chime, so the rule tells days apart.
    for (const Case& c : cases) {
        // Each case gets a fresh rule so that no chime carries over from one case into the next.
        ChimeRule rule;
        std::vector<int> chimed;
        for (std::size_t k = 0; k < c.ticks.size(); ++k)
            if (rule.chimesAt(c.ticks[k]))
                chimed.push_back(static_cast<int>(k));
        EXPECT_EQ(chimed, c.chimingTicks) << c.name;
    }
}

TEST(Chime, TheFortyEightMarks)
{
    int marks = 0;
    // Each of the 1440 minutes of a day is checked at its second zero: 24 hours with two marks
    // each gives 48.
    for (int minute = 0; minute < 24 * 60; ++minute)
        marks += isHalfHourMark(QTime(minute / 60, minute % 60)) ? 1 : 0;
    EXPECT_EQ(marks, 48);
    // A null QTime is not a mark.
    EXPECT_FALSE(isHalfHourMark(QTime()));
}

TEST(ConnectionDisplay, CountsAsTheStripShowsIt)
{
    // Under an hour the form is m:ss, with the minutes unpadded, so 725 s is "12:05". From 3600 s
    // an hour field is added, so 3729 s is 1 h 2 min 9 s, "1:02:09". A negative count shows
    // "0:00".
    const std::pair<qint64, const char*> cases[] = {
        {0, "0:00"},    {7, "0:07"},     {9, "0:09"},       {10, "0:10"},      {42, "0:42"},        {59, "0:59"}, {60, "1:00"},
        {725, "12:05"}, {3599, "59:59"}, {3600, "1:00:00"}, {3729, "1:02:09"}, {86399, "23:59:59"}, {-5, "0:00"},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(connectionDisplay(seconds).toStdString(), shown) << seconds;
}

TEST(ConnectionLine, StartIsTheGeneralDateAndTimeOfTheLocale)
{
    const QDateTime now(QDate(2026, 12, 13), QTime(15, 4, 9));
    // The start line follows the locale's short date and time: the US gives the month first and a
    // 12-hour clock, Spain the day first and 24 hours.
    EXPECT_EQ(connectionStartLine(now, QLocale(QLocale::English, QLocale::UnitedStates)).toStdString(),
              "Start: 12/13/26 3:04:09 PM");
    EXPECT_EQ(connectionStartLine(now, QLocale(QLocale::Spanish, QLocale::Spain)).toStdString(), "Start: 13/12/26 15:04:09");
    // The duration line takes text that is already formatted and only adds its label.
    EXPECT_EQ(connectionDurationLine(QStringLiteral("1:02:09")).toStdString(), "Conexion's Time: 1:02:09");
}

// A connection timer opened at tick 1000 ms, ticked every half second unless a case says otherwise.
struct Tick {
    // This is the tick count passed to tick; the count is opened at 1000 ms.
    qint64 milliseconds;
    bool connected;
    // This is what display() must show after the tick; it is empty while no connection has been
    // counted.
    const char* display;
    // These are the lines this tick must return for the log.
    std::vector<std::string> logged;
};

// Each tick is fed to a count opened at 1000 ms, and the returned lines and the display are
// checked after every tick; last, the lines returned by close are checked.
void runTicks(const char* name, const std::vector<Tick>& ticks, const std::vector<std::string>& atClose)
{
    ConnectionCount count(1000);
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    // One fixed moment is passed to every tick, so each start line reads the same whichever tick
    // logs it.
    const QDateTime now(QDate(2026, 12, 13), QTime(10, 0));
    for (const Tick& tick : ticks) {
        std::vector<std::string> logged;
        for (const QString& line : count.tick(tick.connected, tick.milliseconds, now, c))
            logged.push_back(line.toStdString());
        EXPECT_EQ(logged, tick.logged) << name << " at " << tick.milliseconds;
        EXPECT_EQ(count.display().toStdString(), tick.display) << name << " at " << tick.milliseconds;
    }
    std::vector<std::string> closing;
    for (const QString& line : count.close())
        closing.push_back(line.toStdString());
    EXPECT_EQ(closing, atClose) << name;
}

TEST(ConnectionCount, LogsOneStartAndOneDurationPerConnection)
{
    const std::string start = "Start: 12/13/26 10:00:00 AM";
    // Connected at the first tick, the count runs from the opening at 1000. At 10999 ms, 9.999 s
    // have passed and the display cuts this to 0:09; 11000 gives 0:10 and 61000 gives 1:00.
    runTicks("connected at opening: counts from the opening",
             {{1500, true, "0:00", {start}}, {10999, true, "0:09", {}}, {11000, true, "0:10", {}}, {61000, true, "1:00", {}}},
             {"Conexion's Time: 1:00"});
    // The first connection runs from 2000 to 62000, which is 60 s. The drop at 62500 logs 1:00,
    // which stays shown while offline. The return at 90500 logs a new start and counts from there,
    // so 100500 shows 0:10.
    runTicks("a connection drops and returns",
             {{1500, false, "", {}},
              {2000, true, "0:00", {start}},
              {62000, true, "1:00", {}},
              {62500, false, "1:00", {"Conexion's Time: 1:00"}},
              {90000, false, "1:00", {}},
              {90500, true, "0:00", {start}},
              {100500, true, "0:10", {}}},
             {"Conexion's Time: 0:10"});
    // A count that never connected returns nothing at close.
    runTicks("never connected: nothing at closing", {{1500, false, "", {}}, {2000, false, "", {}}}, {});
    // Once a drop has logged the duration, close adds nothing.
    runTicks("closed after the connection ended: nothing more",
             {{1500, true, "0:00", {start}}, {2000, false, "0:00", {"Conexion's Time: 0:00"}}}, {});
    // 3600999 - 1000 is 3599.999 s, shown as 59:59; at 3601000 it is 3600 s, shown as 1:00:00.
    runTicks("59:59 to 1:00:00", {{1500, true, "0:00", {start}}, {3600999, true, "59:59", {}}, {3601000, true, "1:00:00", {}}},
             {"Conexion's Time: 1:00:00"});
    // 86401000 - 1000 is 86400 s, shown as 24:00:00. Half a second later the count starts again
    // from zero with no new start line, and 86411500 is 10 s after that.
    runTicks("a day of one connection starts the count again",
             {{1500, true, "0:00", {start}},
              {86401000, true, "24:00:00", {}},
              {86401500, true, "0:00", {}},
              {86411500, true, "0:10", {}}},
             {"Conexion's Time: 0:10"});
    // A tick of 500 below the earlier 31000 starts the count again from 500, with no new start
    // line, so 10500 shows 0:10.
    runTicks("a tick count that runs back starts again from zero",
             {{1500, true, "0:00", {start}}, {31000, true, "0:30", {}}, {500, true, "0:00", {}}, {10500, true, "0:10", {}}},
             {"Conexion's Time: 0:10"});
}

struct LogFixture : ::testing::Test {
    varen::test::TempRoot root;
    // The log path is inside a fresh temporary root, so each test starts with no log.
    QString log = root.file(QStringLiteral("logTime.txt"));
};

TEST_F(LogFixture, AppendsLinesWithCrLfAndKeepsWhatWasThere)
{
    // The first append creates the file and ends each line with CR LF.
    ASSERT_TRUE(appendToConnectionLog(log, {QStringLiteral("Start: a")}).ok);
    EXPECT_EQ(varen::test::readBytes(log), QByteArray("Start: a\r\n"));
    // The file is replaced with lines holding a byte that is not valid UTF-8 on its own; the next
    // append must leave those bytes untouched and add after them.
    varen::test::writeBytes(log, "earlier line\r\nna\xefve\r\n");
    ASSERT_TRUE(appendToConnectionLog(log, {QStringLiteral("Conexion's Time: 0:07"), QStringLiteral("Start: b")}).ok);
    EXPECT_EQ(varen::test::readBytes(log), QByteArray("earlier line\r\nna\xefve\r\nConexion's Time: 0:07\r\nStart: b\r\n"));
}

TEST_F(LogFixture, AFolderInTheLogsPlaceIsReportedAndKept)
{
    // A folder in the log's place.
    ASSERT_TRUE(QDir().mkpath(log));
    // The file inside the folder lets the test check that the failed append leaves the folder and
    // its contents as they were.
    varen::test::writeBytes(log + QStringLiteral("/inside.txt"), "kept");
    const auto folder = appendToConnectionLog(log, {QStringLiteral("Start: a")});
    // Failure is reported as not ok, together with a non-empty error text.
    EXPECT_FALSE(folder.ok);
    EXPECT_FALSE(folder.error.isEmpty());
    EXPECT_EQ(varen::test::readBytes(log + QStringLiteral("/inside.txt")), QByteArray("kept"));
}

TEST_F(LogFixture, AFolderThatTakesNoNewFileStillTakesNewLines)
{
    const QString kept = root.file(QStringLiteral("kept/logTime.txt"));
    varen::test::writeBytes(kept, "old\r\n");
    {
        // While this is in scope the folder refuses new files, so the append must write into the
        // existing log rather than create a file beside it.
        varen::test::FolderTakingNoNewFile folder(QFileInfo(kept).absolutePath());
        if (!folder.made())
            GTEST_SKIP() << "this file system lets every folder take new files";
        // Both lines go into the existing file in one call, after "old".
        EXPECT_TRUE(appendToConnectionLog(kept, {QStringLiteral("Start: a"), QStringLiteral("Conexion's Time: 0:05")}).ok);
    }
    EXPECT_EQ(varen::test::readBytes(kept), QByteArray("old\r\nStart: a\r\nConexion's Time: 0:05\r\n"));
}

TEST_F(LogFixture, ALogThatCannotBeWrittenIsReportedAndKept)
{
    const QString locked = root.file(QStringLiteral("locked/logTime.txt"));
    varen::test::writeBytes(locked, "old\r\n");
    {
        // For a user other than root, the mode is also set to read-only so that writing fails;
        // when neither measure takes hold, the test is skipped.
        varen::test::Undeletable readOnly(locked);
        if (::geteuid() != 0)
            ::chmod(QFile::encodeName(locked).constData(), 0444);
        if (!readOnly.made())
            GTEST_SKIP() << "this file system lets every file be written";
        // After the refused append, the mode is set back to 0644 so that the temporary root can be
        // removed.
        EXPECT_FALSE(appendToConnectionLog(locked, {QStringLiteral("Start: a")}).ok);
        ::chmod(QFile::encodeName(locked).constData(), 0644);
    }
    EXPECT_EQ(varen::test::readBytes(locked), QByteArray("old\r\n"));
}

TEST_F(LogFixture, ALineOutsideTheCodePageStartsAUtf8LogAndJoinsOne)
{
    // A character outside the single-byte code page makes the new log begin with the UTF-8 byte
    // order mark.
    ASSERT_TRUE(appendToConnectionLog(log, {QStringLiteral("Start: 14/12/2026 \u4e2d")}).ok);
    // The é of the second append is written as two UTF-8 bytes, because the file already begins
    // with the mark.
    ASSERT_TRUE(appendToConnectionLog(log, {QStringLiteral("Conexion's Time: 0:01 \u00e9")}).ok);
    EXPECT_EQ(varen::test::readBytes(log),
              QByteArray("\xEF\xBB\xBFStart: 14/12/2026 \xE4\xB8\xAD\r\nConexion's Time: 0:01 \xC3\xA9\r\n"));
}

} // namespace
