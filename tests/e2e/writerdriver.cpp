// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the organiser's writers of contacts pages, anniversaries, alarms, tasks, the web-site
// rows and the connection log in a loop, so that a test can kill it at any moment, and checks
// afterwards that every file holds a whole version: the one of the last finished round or the
// one of the round that was cut.
//
//   writerdriver write ROOT   writes rounds 1, 2, ... (after the last finished one) until killed
//   writerdriver check ROOT   checks the files, clears the leftovers of killed writes as the
//                             organiser's start does, and prints what it found
#include "contacts/anniversaryfile.h"
#include "contacts/contactpage.h"
#include "core/atomicfile.h"
#include "core/datafolders.h"
#include "core/filehelpers.h"
#include "core/settings.h"
#include "core/storagenotices.h"
#include "core/textcodec.h"
#include "core/textfile.h"
#include "platform/registry.h"
#include "platform/windowsfolders.h"
#include "reminders/alarmfile.h"
#include "reminders/connectionlog.h"
#include "utilities/netrows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

using namespace varen;

namespace {

// Large enough that a write takes a while, so that kills land inside writes too.
constexpr int fieldLength = 3000;

struct Files {
    core::DataPaths paths;
    QString settingsFolder;
    QString progress;

    // The organiser's own folders on the root, as its start makes them.
    explicit Files(const QString& root)
    {
        qputenv("VAREN_ROOT", QDir(root).absolutePath().toLocal8Bit());
        const platform::WindowsFolders windows = platform::windowsFolders();
        paths = core::prepareDataFolders(windows);
        settingsFolder = windows.drive + QStringLiteral("registry/");
        progress = windows.drive + QStringLiteral("rounds-finished");
        QDir().mkpath(settingsFolder);
    }
    QString contactPage() const { return paths.contactsFolder + QStringLiteral("itemA.dat"); }
    QString anniversary() const { return paths.anniversariesFolder + QStringLiteral("1225.dat"); }
    QString alarm() const { return paths.alarmsFolder + QStringLiteral("209912311200.dat"); }
    QString task() const { return paths.tasksFolder + QStringLiteral("209912311200.dat"); }
    QString connectionLog() const { return paths.connectionLogFile(); }
};

QString filler(int round, int k) { return QStringLiteral("r%1f%2-").arg(round).arg(k).repeated(fieldLength / 8); }

// What each writer is given in a round.
QString contactPageOf(int round)
{
    const QString page = contacts::withContactAdded({}, QStringLiteral("ANA"));
    QStringList values;
    for (int k = 0; k < contacts::contactFieldCount; ++k)
        values << filler(round, k);
    return contacts::withFieldsSaved(page, contacts::parseContactPage(page), 0, values);
}
QString anniversaryOf(int round) { return QStringLiteral("Birthday, round %1\r\n").arg(round) + filler(round, 0); }
QString alarmOf(int round)
{
    return reminders::editorAlarmContent(
        {QStringLiteral("2099"), QStringLiteral("12"), QStringLiteral("31"), QStringLiteral("12"), QStringLiteral("00")},
        QStringLiteral("Alarm of round %1 ").arg(round) + filler(round, 1));
}
QString taskOf(int round) { return QStringLiteral("/opt/programs/round %1/").arg(round) + filler(round, 2); }
utilities::NetRows netRowsOf(int round)
{
    utilities::NetRows rows;
    for (int k = 0; k < utilities::netRowCount; ++k)
        rows[std::size_t(k)]
            = {QStringLiteral("site%1-%2.example/").arg(round).arg(k) + filler(round, k).left(200), (round + k) % 2 == 0};
    return rows;
}
QString logLineOf(int round) { return QStringLiteral("connection of round %1 lasted 00:00:%2").arg(round).arg(round % 60); }

int roundsFinished(const Files& files)
{
    const core::TextFileReading read = core::readTextFile(files.progress, 64);
    return read.readExactly() ? read.text.toInt() : 0;
}

bool fail(const char* what)
{
    std::fprintf(stderr, "writerdriver: %s could not be written\n", what);
    return false;
}

bool writeRound(const Files& files, platform::Registry& registry, int round)
{
    core::SettingsStore settings(registry);
    // Each as the organiser writes it: the notebook's page, the anniversary window's file, the
    // alarm editor's file, the task window's file, the launcher's rows, the timer's log.
    if (!core::writeFileAtomically(files.contactPage(), core::encodeText(contactPageOf(round))).ok)
        return fail("the contacts page");
    if (!contacts::storeAnniversary(files.anniversary(), anniversaryOf(round)).ok)
        return fail("the anniversary");
    if (!core::writeFileAtomically(files.alarm(), core::encodeText(alarmOf(round))).ok)
        return fail("the alarm");
    if (!core::writeFileAtomically(files.task(), core::encodeText(core::trimSpaces(taskOf(round)))).ok)
        return fail("the task");
    utilities::writeNetRows(settings, netRowsOf(round));
    // An append is not repeated: a round cut after its append, done again, appends nothing.
    const core::TextFileReading log = core::readTextFile(files.connectionLog(), 64 * 1024 * 1024);
    if (!log.text.contains(logLineOf(round) + QStringLiteral("\r\n"))
        && !reminders::appendToConnectionLog(files.connectionLog(), {logLineOf(round)}).ok)
        return fail("the connection log");
    return core::writeFileAtomically(files.progress, QByteArray::number(round)).ok || fail("the progress");
}

// The round whose content a file holds, among the last finished one and the one after it.
std::optional<int> matchingRound(int finished, const std::function<bool(int)>& holds)
{
    for (int round : {finished, finished + 1})
        if (round > 0 && holds(round))
            return round;
    return std::nullopt;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int check(const Files& files)
{
    const int finished = roundsFinished(files);
    QStringList problems;
    const auto expect = [&](const char* what, const QString& path, const std::function<bool(int)>& holds) {
        if (!QFile::exists(path)) {
            if (finished > 0)
                problems << QStringLiteral("%1 is missing").arg(QString::fromLatin1(what));
            return;
        }
        if (!matchingRound(finished, holds))
            problems << QStringLiteral("%1 holds neither round %2 nor round %3 whole")
                            .arg(QString::fromLatin1(what))
                            .arg(finished)
                            .arg(finished + 1);
    };
    expect("the contacts page", files.contactPage(),
           [&](int r) { return bytesOf(files.contactPage()) == core::encodeText(contactPageOf(r)); });
    expect("the anniversary", files.anniversary(), [&](int r) {
        return contacts::readAnniversary(files.anniversary()) == std::optional<QString>(core::trimSpaces(anniversaryOf(r)));
    });
    expect("the alarm", files.alarm(), [&](int r) { return bytesOf(files.alarm()) == core::encodeText(alarmOf(r)); });
    expect("the task", files.task(),
           [&](int r) { return bytesOf(files.task()) == core::encodeText(core::trimSpaces(taskOf(r))); });
    {
        platform::Registry registry(files.settingsFolder);
        const core::SettingsStore settings(registry);
        const utilities::NetRows rows = utilities::readNetRows(settings);
        const bool none = std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row.address.isEmpty(); });
        if (!(none && finished == 0) && !matchingRound(finished, [&](int r) { return rows == netRowsOf(r); }))
            problems
                << QStringLiteral("the web-site rows hold neither round %1 nor round %2 whole").arg(finished).arg(finished + 1);
    }
    expect("the connection log", files.connectionLog(), [&](int r) {
        QString expected;
        for (int k = 1; k <= r; ++k)
            expected += logLineOf(k) + QStringLiteral("\r\n");
        return bytesOf(files.connectionLog()) == core::encodeText(expected);
    });

    QStringList leftovers;
    for (const QString& folder : {files.settingsFolder, files.paths.dataRoot, files.paths.anniversariesFolder,
                                  files.paths.tasksFolder, files.paths.alarmsFolder, files.paths.contactsFolder})
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.varen-tmp")}, QDir::Files))
            leftovers << name;
    // A leftover is kept aside only when it is the only copy of what was written: rightly so for
    // the first write of a file, cut before its rename, never when a whole version stands.
    QStringList keptBesideAFile;
    for (const QString& kept : core::cleanLeftoverWrites(files.paths, files.settingsFolder)) {
        const QString target = kept.left(kept.lastIndexOf(QStringLiteral(".recovered-")));
        if (QFileInfo::exists(target))
            keptBesideAFile << kept;
        else
            QFile::remove(kept);
    }
    if (!keptBesideAFile.isEmpty())
        problems << QStringLiteral("leftovers were kept beside a whole version: ") + keptBesideAFile.join(u' ');
    for (const QString& folder : {files.settingsFolder, files.paths.dataRoot, files.paths.contactsFolder})
        if (!QDir(folder).entryList({QStringLiteral("*.varen-tmp")}, QDir::Files).isEmpty())
            problems << QStringLiteral("leftovers remain in ") + folder;

    std::printf("rounds finished %d, leftovers cleared %lld\n", finished, static_cast<long long>(leftovers.size()));
    for (const QString& problem : problems)
        std::fprintf(stderr, "PROBLEM: %s\n", qPrintable(problem));
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 || (arguments[1] != QStringLiteral("write") && arguments[1] != QStringLiteral("check"))) {
        std::fprintf(stderr, "usage: writerdriver write|check ROOT\n");
        return 2;
    }
    const Files files(arguments[2]);
    if (arguments[1] == QStringLiteral("check"))
        return check(files);
    platform::Registry registry(files.settingsFolder);
    for (int round = roundsFinished(files) + 1;; ++round)
        if (!writeRound(files, registry, round))
            return 1;
}
