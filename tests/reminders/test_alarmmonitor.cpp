// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/alarmmonitor.h"

#include "../support/testenvironment.h"
#include "../support/undeletable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using varen::reminders::AlarmMonitor;

// The monitor on a temporary root at 13 December 2026, 10:00, recording what it shows.
struct MonitorFixture : varen::test::TestEnvironment {
    // The monitor is built on the fixture's environment, so the clock it reads, the sound it makes
    // and the alarms folder it scans are the same ones each test sets and inspects through clock,
    // sound and paths.
    AlarmMonitor monitor{environment};
    QStringList events; // "close", "show: <text>", in order
    MonitorFixture()
    {
        // The connections are made in the constructor so every notice from the first tick on is
        // recorded; the tests expect each shown notice to come right after a close.
        QObject::connect(&monitor, &AlarmMonitor::closeNotice, [this] { events << QStringLiteral("close"); });
        QObject::connect(&monitor, &AlarmMonitor::showNotice,
                         [this](const QString& text) { events << QStringLiteral("show: ") + text; });
    }
    // The folder and the name are joined by plain concatenation with no separator added; a name is
    // the due minute as twelve digits followed by ".dat".
    QString alarm(const char* name) const { return paths.alarmsFolder + QString::fromLatin1(name); }
};

TEST(AlarmMonitor, WithNoAlarmATickTouchesNothing)
{
    MonitorFixture f;
    // 202612141000 is 10:00 on 14 December, a day after the fixture's clock, so this tick must not
    // ring, pause the clock or delete the file.
    varen::test::writeBytes(f.alarm("202612141000.dat"), "tomorrow");
    f.monitor.tick();
    EXPECT_TRUE(f.events.isEmpty());
    EXPECT_EQ(f.sound.beeps, 0);
    // The clock counts its pauses; zero waits shows that no ringing began.
    EXPECT_EQ(f.clock.waits, 0);
    EXPECT_TRUE(QFile::exists(f.alarm("202612141000.dat")));
}

TEST(AlarmMonitor, RingsEveryDueAlarmOnceInNameOrderAndLeavesTheRest)
{
    MonitorFixture f;
    varen::test::writeBytes(f.alarm("202612130930.dat"), "second");
    varen::test::writeBytes(f.alarm("202612130815.dat"), "first");
    varen::test::writeBytes(f.alarm("202612131001.dat"), "next minute");
    // Eleven and thirteen digits are not the twelve-digit form, so these two are never rung and
    // are kept.
    varen::test::writeBytes(f.alarm("20261213093.dat"), "not an alarm name");
    varen::test::writeBytes(f.alarm("2026121309300.dat"), "not an alarm name either");
    QDir().mkpath(f.alarm("202612130900.dat")); // a folder named like an alarm
    // An empty alarm still rings and shows an empty text; at 07:00 it sorts first, so its close
    // and show pair leads the events.
    varen::test::writeBytes(f.alarm("202612130700.dat"), QByteArray());

    // At 10:00 the due files are 0700, 0815 and 0930, while the folder named 0900 is passed over;
    // they ring in name order, which for this fixed-width form is time order.
    f.monitor.tick();
    EXPECT_EQ(f.events,
              (QStringList{QStringLiteral("close"), QStringLiteral("show: "), QStringLiteral("close"),
                           QStringLiteral("show: first"), QStringLiteral("close"), QStringLiteral("show: second")}));
    EXPECT_EQ(f.sound.beeps, 9); // three each, without a melody
    // Each rung alarm's file is deleted once it has rung.
    EXPECT_FALSE(QFile::exists(f.alarm("202612130700.dat")));
    EXPECT_FALSE(QFile::exists(f.alarm("202612130815.dat")));
    EXPECT_FALSE(QFile::exists(f.alarm("202612130930.dat")));
    for (const char* kept : {"202612131001.dat", "20261213093.dat", "2026121309300.dat", "202612130900.dat"})
        EXPECT_TRUE(QFile::exists(f.alarm(kept))) << kept;

    // The clock moved on while it rang (five seconds and three pauses of two, three times); the next
    // minute's alarm rings at the first tick in its minute, and nothing rings twice.
    EXPECT_EQ(f.clock.now(), QDateTime(QDate(2026, 12, 13), QTime(10, 0, 33)));
    f.events.clear();
    // At 10:00:33, still within 10:00, a second tick finds the rung files gone and 10:01 not yet
    // due.
    f.monitor.tick();
    EXPECT_TRUE(f.events.isEmpty());
    // At 10:01:00 the 1001 name becomes due on the first tick of its minute.
    f.clock.set(QDateTime(QDate(2026, 12, 13), QTime(10, 1)));
    f.monitor.tick();
    EXPECT_EQ(f.events, (QStringList{QStringLiteral("close"), QStringLiteral("show: next minute")}));
}

TEST(AlarmMonitor, AnAlarmOfAnEarlierDayNeverRings)
{
    MonitorFixture f;
    // 23:30 on the 12th and 10:00 on 13 November fall on days before the clock's date, so they are
    // skipped even though their minutes are earlier than now.
    varen::test::writeBytes(f.alarm("202612122330.dat"), "yesterday");
    varen::test::writeBytes(f.alarm("202611131000.dat"), "last month");
    f.monitor.tick();
    EXPECT_TRUE(f.events.isEmpty());
    EXPECT_EQ(f.sound.beeps, 0);
    // They are left for the start's clean-up, which lists them before it deletes them.
    EXPECT_TRUE(QFile::exists(f.alarm("202612122330.dat")));
    EXPECT_TRUE(QFile::exists(f.alarm("202611131000.dat")));
}

TEST(AlarmMonitor, AClockThatJumpsRingsWhatCameDueOnceAndNothingAfterItGoesBack)
{
    MonitorFixture f;
    varen::test::writeBytes(f.alarm("202612131300.dat"), "lunch");
    varen::test::writeBytes(f.alarm("202612131800.dat"), "dinner");
    // A jump to 19:00 makes lunch at 13:00 and dinner at 18:00 due in the same tick.
    f.clock.set(QDateTime(QDate(2026, 12, 13), QTime(19, 0)));
    f.monitor.tick();
    // At 07:00 nothing is due, and the return to 19:00 shows nothing new because the two files
    // were deleted when they rang.
    f.clock.set(QDateTime(QDate(2026, 12, 13), QTime(7, 0)));
    f.monitor.tick();
    f.clock.set(QDateTime(QDate(2026, 12, 13), QTime(19, 0)));
    f.monitor.tick();
    EXPECT_EQ(f.events.filter(QStringLiteral("show")),
              (QStringList{QStringLiteral("show: lunch"), QStringLiteral("show: dinner")}));
}

TEST(AlarmMonitor, SeesAnAlarmWrittenInTheMinuteItLookedAtAlready)
{
    MonitorFixture f;
    varen::test::writeBytes(f.alarm("202612141000.dat"), "tomorrow");
    // The first tick at 10:00 scans this minute and finds only tomorrow's alarm.
    f.monitor.tick();
    // A 10:00 alarm written after that scan must still ring at the next tick in the same minute.
    varen::test::writeBytes(f.alarm("202612131000.dat"), "now");
    f.monitor.tick();
    EXPECT_EQ(f.events.filter(QStringLiteral("show")), QStringList{QStringLiteral("show: now")});
}

TEST(AlarmMonitor, PlaysTheMelodyOrBeepsWhenItIsGoneOrNoWave)
{
    MonitorFixture f;
    const QString tune = f.root.file(QStringLiteral("tune.wav"));
    const QString notWave = f.root.file(QStringLiteral("song.wav"));
    // The size is given explicitly because the literal holds zero bytes, which would otherwise end
    // it early.
    varen::test::writeBytes(tune, QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
    // The .wav name does not make this content a wave.
    varen::test::writeBytes(notWave, "ID3 an mp3 under another name");

    struct Case {
        QString melody;
        int beeps;
        int played;
    };
    // A real wave plays once with no beep; a non-wave, a missing file and an empty melody each
    // fall back to three beeps.
    const Case cases[] = {{tune, 0, 1}, {notWave, 3, 0}, {f.root.file(QStringLiteral("gone.wav")), 3, 0}, {QString(), 3, 0}};
    for (const Case& c : cases) {
        // The sound double is reset so each case counts only its own beeps and plays.
        f.sound = {};
        f.monitor.setMelody(c.melody);
        // The alarm is written again each round because the previous tick deleted it; 09:00 is
        // already due at the fixture's 10:00.
        varen::test::writeBytes(f.alarm("202612130900.dat"), "ring");
        f.monitor.tick();
        EXPECT_EQ(f.sound.beeps, c.beeps) << c.melody.toStdString();
        EXPECT_EQ(f.sound.played.size(), c.played) << c.melody.toStdString();
    }
}

TEST(AlarmMonitor, TheMinuteCheckKeepsItOnOnlyOnADayWithAnAlarm)
{
    MonitorFixture f;
    EXPECT_TRUE(f.monitor.isOn()); // from its creation
    // With no alarm for today, the check switches the monitor off.
    f.monitor.minuteCheck();
    EXPECT_FALSE(f.monitor.isOn());
    // An alarm only for tomorrow leaves it off.
    varen::test::writeBytes(f.alarm("202612141000.dat"), "tomorrow");
    f.monitor.minuteCheck();
    EXPECT_FALSE(f.monitor.isOn());
    // An alarm at 23:00 today turns it back on.
    varen::test::writeBytes(f.alarm("202612132300.dat"), "tonight");
    f.monitor.minuteCheck();
    EXPECT_TRUE(f.monitor.isOn());
    // At midnight on the 14th the 23:00 file is gone, but 202612141000 now belongs to the current
    // day, so the monitor stays on.
    f.clock.set(QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    QFile::remove(f.alarm("202612132300.dat"));
    f.monitor.minuteCheck();
    EXPECT_TRUE(f.monitor.isOn());
}

TEST(AlarmMonitor, AnAlarmThatCannotBeDeletedRingsOnlyOnce)
{
    MonitorFixture f;
    varen::test::writeBytes(f.alarm("202612130900.dat"), "stuck");
    {
        // Undeletable keeps the file from being deleted while it is in scope; when the file system
        // does not allow that, the test is skipped.
        varen::test::Undeletable stuck(f.alarm("202612130900.dat"));
        if (!stuck.made())
            GTEST_SKIP() << "this file system lets every file be deleted";
        // Two ticks fall in the same minute, and the file is still there for the second one, yet
        // it must not be shown again.
        f.monitor.tick();
        f.monitor.tick();
    }
    EXPECT_EQ(f.events.filter(QStringLiteral("show")), QStringList{QStringLiteral("show: stuck")});
    EXPECT_TRUE(QFile::exists(f.alarm("202612130900.dat"))); // kept, not lost
}

} // namespace
