// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's memory, network and process table as this system reports them.
#include "platform/connectivity.h"
#include "platform/memorystatus.h"
#include "platform/processtable.h"

#include "../support/temproot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace varen::platform;

// Sample /proc/meminfo text. The test expects each kB figure times 1024: 125000 kB gives 128000000
// bytes, CommitLimit gives the virtual total 115200000, and CommitLimit minus Committed_AS gives
// 56250 kB, that is 57600000 bytes available.
const QByteArray meminfo128 = "MemTotal:         125000 kB\n"
                              "MemFree:           10000 kB\n"
                              "MemAvailable:      31250 kB\n"
                              "Buffers:            2000 kB\n"
                              "Cached:            20000 kB\n"
                              "SwapTotal:         50000 kB\n"
                              "SwapFree:          50000 kB\n"
                              "CommitLimit:      112500 kB\n"
                              "Committed_AS:      56250 kB\n"
                              "HugePages_Total:       0\n";

TEST(Meminfo, MapsTheFiguresOfEachKind)
{
    const auto figures = parseMeminfo(meminfo128);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->totalPhysical, 128000000u);
    EXPECT_EQ(figures->availablePhysical, 32000000u);
    EXPECT_EQ(figures->totalPageFile, 51200000u);
    EXPECT_EQ(figures->availablePageFile, 51200000u);
    EXPECT_EQ(figures->totalVirtual, 115200000u);
    EXPECT_EQ(figures->availableVirtual, 57600000u);
}

TEST(Meminfo, OddTextsGiveNothingOrSafeFigures)
{
    // Refused: empty or binary text, no MemTotal, a total of zero, a non-numeric total, and a
    // total with nothing that says what is available.
    EXPECT_FALSE(parseMeminfo(""));
    EXPECT_FALSE(parseMeminfo("\x00\xff\xfe garbage\n::::\n"));
    EXPECT_FALSE(parseMeminfo("MemAvailable: 100 kB\n")) << "no total";
    EXPECT_FALSE(parseMeminfo("MemTotal: 0 kB\nMemAvailable: 0 kB\n")) << "a total of nothing";
    EXPECT_FALSE(parseMeminfo("MemTotal: lots kB\nMemAvailable: 1 kB\n")) << "no number";
    EXPECT_FALSE(parseMeminfo("MemTotal: 100 kB\n")) << "nothing says what is available";

    // Older systems: free, buffers and cache are what is available.
    const auto older = parseMeminfo("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->availablePhysical, 400u * 1024);
    // Without swap lines, the page-file total is zero and parsing still succeeds.
    EXPECT_EQ(older->totalPageFile, 0u) << "no swap";

    // More committed than the limit: nothing available, never a wrap-around.
    const auto over = parseMeminfo("MemTotal: 1000 kB\nMemAvailable: 2000 kB\nCommitLimit: 500 kB\nCommitted_AS: 900 kB\n"
                                   "SwapTotal: 10 kB\nSwapFree: 20 kB\n");
    ASSERT_TRUE(over);
    EXPECT_EQ(over->availableVirtual, 0u);
    EXPECT_EQ(over->committedVirtual, 900u * 1024) << "what is committed, past the limit";
    EXPECT_EQ(over->availablePhysical, over->totalPhysical) << "available is at most the total";
    EXPECT_EQ(over->availablePageFile, over->totalPageFile);

    // A figure too large for 64 bits once in bytes is left out, not wrapped.
    const auto huge = parseMeminfo("MemTotal: 1000 kB\nMemAvailable: 100 kB\nSwapTotal: 99999999999999999999 kB\n");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->totalPageFile, 0u);
}

TEST(Meminfo, ReadsTheFileOrNothing)
{
    varen::test::TempRoot root;
    const QString file = root.file(QStringLiteral("meminfo"));
    varen::test::writeBytes(file, meminfo128);
    // SystemMemoryStatus reads the file at the given path. A missing file or a folder gives
    // nothing, and no argument means this machine's own figures.
    EXPECT_TRUE(SystemMemoryStatus(file).read());
    EXPECT_FALSE(SystemMemoryStatus(root.file(QStringLiteral("missing"))).read());
    EXPECT_FALSE(SystemMemoryStatus(root.path()).read()) << "a folder";
    EXPECT_TRUE(SystemMemoryStatus().read()) << "this machine's /proc/meminfo";
}

TEST(Connectivity, ADefaultRouteThroughAnInterfaceThatIsUp)
{
    // Column layout of the IPv4 route table; every row is tab-separated.
    const QByteArray heading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    const QByteArray defaultVia = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    const QByteArray localNet = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    // IPv6 rows are space-separated, and the interface name is the last field.
    const QByteArray v6Default = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                 "fd000000000000000000000000000001 00000400 00000003 00000000 00000003     wlan0\n";
    // Differs from the usable IPv6 default in its next hop, metric, flags and the lo interface,
    // and must not count as a connection.
    const QByteArray v6Unreachable = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                     "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
    // up lists the interfaces the case reports as up.
    struct Case {
        const char* name;
        QByteArray v4, v6;
        QStringList up;
        bool connected;
    };
    // "a default route that is not up" repeats defaultVia with the flags field 0002 in place of
    // 0003.
    const Case cases[] = {
        {"default route on an interface that is up", heading + localNet + defaultVia, {}, {"eth0"}, true},
        {"the interface is down", heading + defaultVia, {}, {}, false},
        {"only the local network", heading + localNet, {}, {"eth0"}, false},
        {"a default route that is not up",
         heading + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         {},
         {"eth0"},
         false},
        {"a default route through the loopback",
         heading + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n",
         {},
         {"lo"},
         false},
        {"an IPv6 default route", heading, v6Default, {"wlan0"}, true},
        {"the IPv6 unreachable route", heading, v6Unreachable, {"lo"}, false},
        {"no tables at all", {}, {}, {"eth0"}, false},
        {"garbage", "\xff\xfe\x00 nonsense\n\t\t\t\n", "zz", {"eth0"}, false},
    };
    for (const Case& c : cases) {
        // connectedByRoutes asks this predicate whether an interface is up; here the case's list
        // gives the answer.
        const auto up = [&](const QString& name) { return c.up.contains(name); };
        EXPECT_EQ(connectedByRoutes(c.v4, c.v6, up), c.connected) << c.name;
    }
}

TEST(Connectivity, ReadsTheRoutesAndTheInterfacesOfAFolder)
{
    varen::test::TempRoot root;
    const QString net = root.file(QStringLiteral("net")), sys = root.file(QStringLiteral("sys"));
    // The route table lives under net, and each interface's flags and operstate files under sys,
    // in a folder named after the interface.
    varen::test::writeBytes(net + QStringLiteral("/route"),
                            "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n"
                            "ppp0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n");
    // 0x1091 and the later 0x1090 differ only in the lowest bit, and the test expects the value
    // without it to count as switched off.
    varen::test::writeBytes(sys + QStringLiteral("/ppp0/flags"), "0x1091\n");
    varen::test::writeBytes(sys + QStringLiteral("/ppp0/operstate"), "unknown\n");
    // An operstate of "unknown" still counts as connected when the flags say up; "down" does not.
    EXPECT_TRUE(SystemConnectivity(net, sys).connected()) << "a link that reports no state but is up";
    varen::test::writeBytes(sys + QStringLiteral("/ppp0/operstate"), "down\n");
    EXPECT_FALSE(SystemConnectivity(net, sys).connected());
    varen::test::writeBytes(sys + QStringLiteral("/ppp0/operstate"), "up\n");
    varen::test::writeBytes(sys + QStringLiteral("/ppp0/flags"), "0x1090\n");
    EXPECT_FALSE(SystemConnectivity(net, sys).connected()) << "switched off";
    // Without a route table, there is no connection.
    EXPECT_FALSE(SystemConnectivity(root.file(QStringLiteral("none")), sys).connected());
}

TEST(ProcessTable, ReadsTheStatLine)
{
    ProcessStat stat;
    // The fields after the state. The one at position 22 of the whole line, 987654, is the start
    // time.
    const QByteArray tail = " 1 1 1 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 1 0 987654 1000 100";
    // The name runs from the first '(' to the last ')', so parentheses inside it are kept.
    ASSERT_TRUE(parseProcessStat("4242 (my (odd) name) S" + tail, stat));
    EXPECT_EQ(stat.name, QStringLiteral("my (odd) name"));
    EXPECT_EQ(stat.state, 'S');
    EXPECT_EQ(stat.startTime, 987654);
    // The name's bytes are decoded as UTF-8.
    ASSERT_TRUE(parseProcessStat("7 (caf\xc3\xa9 ns) Z" + tail, stat));
    EXPECT_EQ(stat.name, QStringLiteral("café ns"));
    EXPECT_EQ(stat.state, 'Z');
    EXPECT_FALSE(parseProcessStat("", stat));
    // A line cut short before the start time, or one without parentheses around the name, is
    // refused.
    EXPECT_FALSE(parseProcessStat("12 (cut short) S 1 1", stat));
    EXPECT_FALSE(parseProcessStat("12 no parentheses S" + tail, stat));
    // The start time is a count of ticks: a sign or a number beyond 63 bits is no stat line.
    for (const char* start : {"-1", "-987654", "+5", "18446744073709551615"}) {
        // This prefix puts the tested start value at field 22.
        QByteArray line = "12 (x) S 1 1 1 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 1 0 ";
        EXPECT_FALSE(parseProcessStat(line + start + " 1000 100", stat)) << start;
    }
}

TEST(ProcessTable, NamesAProcessByItsExecutable)
{
    // link is the executable's path, shortName the short name from the stat line, and commandLine
    // the NUL-separated arguments.
    struct Case {
        const char* link;
        const char* shortName;
        QByteArray commandLine;
        const char* name;
    };
    // A link's file name wins, with " (deleted)" stripped. With no link, the first argument's file
    // name is used only when it extends the short name, as gnome-session-binary extends
    // gnome-session-b. Otherwise the short name stays.
    const Case cases[] = {
        {"/usr/bin/bash", "bash", QByteArray("-bash\0", 6), "bash"},
        {"/tmp/x/old editor (deleted)", "old editor", {}, "old editor"},
        {"", "kworker/0:1", {}, "kworker/0:1"},
        {"", "gnome-session-b", QByteArray("/usr/libexec/gnome-session-binary\0--x\0", 38), "gnome-session-binary"},
        {"", "gnome-session-b", QByteArray("other\0", 6), "gnome-session-b"},
        {"", "sshd", QByteArray("sshd: ana@pts/0\0", 16), "sshd"},
        {"/opt/programa ñ", "programa ñ", {}, "programa ñ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(processName(QString::fromUtf8(c.link), QString::fromUtf8(c.shortName), c.commandLine).toStdString(), c.name)
            << c.link << " " << c.shortName;
}

TEST(ProcessTable, ListsAndEndsARealChildProcess)
{
    varen::test::TempRoot root;
    // A copy of sleep under a name with a space and a non-ASCII letter, so the listed name must
    // come from the executable.
    const QString program = root.file(QStringLiteral("zz sleeper é"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QProcess child;
    child.start(program, {QStringLiteral("60")});
    ASSERT_TRUE(child.waitForStarted(5000));
    SystemProcessTable table;
    ProcessEntry found;
    // If the child is not listed, found keeps its default value and the name check below fails.
    for (const ProcessEntry& p : table.processes())
        if (p.id == child.processId())
            found = p;
    EXPECT_EQ(found.name, QStringLiteral("zz sleeper é"));
    EXPECT_TRUE(table.isRunning(found));
    EXPECT_EQ(table.ownId(), QCoreApplication::applicationPid());
    // The same id with another start time counts as another process: it is not running, and asking
    // it to end reports Gone without sending anything.
    ProcessEntry reused = found;
    reused.startTime += 1;
    EXPECT_FALSE(table.isRunning(reused)) << "the same id with another start is another process";
    EXPECT_EQ(table.askToEnd(reused), EndRequest::Gone);

    // A real request is sent and the child ends within five seconds, after which forcing an end
    // reports Gone.
    EXPECT_EQ(table.askToEnd(found), EndRequest::Sent);
    EXPECT_TRUE(child.waitForFinished(5000));
    EXPECT_FALSE(table.isRunning(found));
    EXPECT_EQ(table.forceEnd(found), EndRequest::Gone);
}

} // namespace
