// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/taskscheduler.h"

#include "../support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using varen::reminders::TaskScheduler;

struct SchedulerFixture : varen::test::TestEnvironment {
    // The scheduler shares the fixture's environment, so the shell, dialogs and clock it uses are
    // those the tests inspect.
    TaskScheduler scheduler{environment, nullptr};
    // The folder and name are joined by plain concatenation, as for alarms.
    QString task(const char* name) const { return paths.tasksFolder + QString::fromLatin1(name); }
    // Writes a real file under the root and returns its path, so the task points at something that
    // exists.
    QString document(const QString& name) const
    {
        const QString path = root.file(name);
        varen::test::writeBytes(path, "a document");
        return path;
    }
};

TEST(TaskScheduler, OpensEveryDueTaskOnceInNameOrderAndLeavesLaterOnes)
{
    SchedulerFixture f;
    const QString report = f.document(QStringLiteral("report.odt"));
    const QString list = f.document(QStringLiteral("list.txt"));
    // Each task file holds, as UTF-8 text, the path of the document to open.
    varen::test::writeBytes(f.task("202612131000.dat"), report.toUtf8());
    varen::test::writeBytes(f.task("202611300700.dat"), list.toUtf8());
    varen::test::writeBytes(f.task("202612131001.dat"), report.toUtf8());

    // At 10:00, the tasks of 30 November 07:00 and 13 December 10:00 are due and open in name
    // order, list before report.
    f.scheduler.tick();
    EXPECT_EQ(f.shell.opened, (QStringList{list, report}));
    EXPECT_FALSE(QFile::exists(f.task("202612131000.dat")));
    EXPECT_FALSE(QFile::exists(f.task("202611300700.dat")));
    EXPECT_TRUE(QFile::exists(f.task("202612131001.dat")));
    EXPECT_TRUE(f.dialogs.shown.isEmpty());

    // The second tick opens nothing more: the opened tasks' files are gone and 10:01 is not yet
    // due.
    f.scheduler.tick();
    EXPECT_EQ(f.shell.opened.size(), 2);
}

TEST(TaskScheduler, HandsOddPathsToTheShellAsTheyAre)
{
    SchedulerFixture f;
    // This name holds quotes, a semicolon, a dollar sign, an ampersand and a leading dash; the
    // shell must get the whole path exactly as one string.
    const QString odd = f.document(QStringLiteral("-rf \"quoted\" it's; $(echo x) & more.txt"));
    varen::test::writeBytes(f.task("202612130900.dat"), odd.toUtf8());
    f.scheduler.tick();
    EXPECT_EQ(f.shell.opened, QStringList{odd});
}

TEST(TaskScheduler, TellsTheUserOfATaskThatCannotOpenAndTakesItAway)
{
    struct Case {
        const char* what;
        QByteArray content;
        bool shellOpens;
        const char* told;
    };
    // A missing path, a bare name and empty content all count as a file not found; in the last
    // case a real document exists but the shell fails to open it.
    const Case cases[] = {
        {"a file that is gone", "/no/such/file.txt", true, "No se encuentra el archivo de la tarea:"},
        {"a bare name", "rm", true, "No se encuentra el archivo de la tarea:"},
        {"an empty file", "", true, "No se encuentra el archivo de la tarea:"},
        {"nothing opens it", "", false, "No se pudo abrir la tarea:"},
    };
    for (const Case& c : cases) {
        SchedulerFixture f;
        f.shell.opens = c.shellOpens;
        // When the shell is set to fail, the task points at a real document, so the failure comes
        // from the shell alone.
        const QByteArray content = c.shellOpens ? c.content : f.document(QStringLiteral("notes.xyz")).toUtf8();
        varen::test::writeBytes(f.task("202612130900.dat"), content);
        f.scheduler.tick();
        // The shell is not called when the file is missing.
        EXPECT_EQ(f.shell.opened.size(), c.shellOpens ? 0 : 1) << c.what;
        ASSERT_EQ(f.dialogs.shown.size(), 1) << c.what;
        EXPECT_TRUE(f.dialogs.shown[0].text.startsWith(QString::fromUtf8(c.told))) << c.what;
        // The message names the task's due minute.
        EXPECT_TRUE(f.dialogs.shown[0].text.contains(QStringLiteral("2026-12-13 09:00"))) << c.what;
        // The task is removed in every case, so it is not reported again.
        EXPECT_FALSE(QFile::exists(f.task("202612130900.dat"))) << c.what;
        f.scheduler.tick();
        EXPECT_EQ(f.dialogs.shown.size(), 1) << c.what; // told once
    }
}

TEST(TaskScheduler, KeepsATaskFileItCannotReadAndTellsItOnce)
{
    SchedulerFixture f;
    // A 200 KiB task file is not read as a path: nothing opens, the file is kept, and one message
    // covers both ticks.
    varen::test::writeBytes(f.task("202612130900.dat"), QByteArray(200 * 1024, 'x'));
    f.scheduler.tick();
    f.scheduler.tick();
    EXPECT_TRUE(f.shell.opened.isEmpty());
    EXPECT_EQ(f.dialogs.shown.size(), 1);
    EXPECT_TRUE(QFile::exists(f.task("202612130900.dat")));
}

TEST(TaskScheduler, StoresThePathTrimmedOfSpacesAndReplacesATaskOfTheSameMinute)
{
    SchedulerFixture f;
    // Store takes the minute text and the path and trims spaces from both ends of the path; a
    // second store for the same minute overwrites the first.
    ASSERT_TRUE(f.scheduler.store(QStringLiteral("202612241830"), QStringLiteral("  /home/ana/first.txt ")).ok);
    ASSERT_TRUE(f.scheduler.store(QStringLiteral("202612241830"), QStringLiteral(" /home/ana/Caf\u00e9 list.txt  ")).ok);
    // The é is stored as the single byte 0xe9.
    EXPECT_EQ(varen::test::readBytes(f.task("202612241830.dat")), QByteArray("/home/ana/Caf\xe9 list.txt"));
    // Only one file is in the folder, so replacing the task left nothing else behind.
    EXPECT_EQ(QDir(f.paths.tasksFolder).entryList(QDir::Files), QStringList{QStringLiteral("202612241830.dat")});

    // A folder standing where the file should go: refused and said why.
    QDir().mkpath(f.task("202612241900.dat"));
    // The outcome carries an error text that says why the folder blocked the write.
    const varen::core::WriteOutcome refused
        = f.scheduler.store(QStringLiteral("202612241900"), QStringLiteral("/home/ana/x.txt"));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
}

} // namespace
