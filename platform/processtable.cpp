// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processtable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace varen::platform {

namespace {

constexpr int shortNameLength = 15; // what the system keeps of a program's name

QByteArray readSmall(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

EndRequest outcomeOf(int result)
{
    if (result == 0)
        return EndRequest::Sent;
    return errno == ESRCH ? EndRequest::Gone : EndRequest::NotAllowed;
}

} // namespace

bool parseProcessStat(const QByteArray& line, ProcessStat& stat)
{
    // "id (name) state parent ...": the name may hold spaces and parentheses, so it ends at the last ")".
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return false;
    const QByteArrayList fields = line.mid(close + 1).simplified().split(' ');
    // After the name: state is field 3 of the line, the start time field 22.
    if (fields.size() < 20 || fields[0].size() != 1)
        return false;
    // The start time is an unsigned count of clock ticks, as the kernel writes it.
    const QByteArray& startText = fields[19];
    if (startText.isEmpty() || !std::all_of(startText.begin(), startText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    bool ok = false;
    const qint64 start = startText.toLongLong(&ok);
    if (!ok)
        return false;
    stat.name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
    stat.state = fields[0][0];
    stat.startTime = start;
    return true;
}

QString processName(const QString& executableLink, const QString& shortName, const QByteArray& commandLine)
{
    if (!executableLink.isEmpty()) {
        QString target = executableLink;
        const QString deleted = QStringLiteral(" (deleted)"); // the file was replaced or removed while it ran
        if (target.endsWith(deleted))
            target.chop(deleted.size());
        const QString file = target.section(u'/', -1);
        if (!file.isEmpty())
            return file;
    }
    // The short name is cut at 15 characters; the command line's first word shows it whole
    // when it starts the same way.
    if (shortName.size() >= shortNameLength) {
        const QString first = QString::fromUtf8(commandLine.left(commandLine.indexOf('\0'))).section(u'/', -1);
        if (first.startsWith(shortName))
            return first;
    }
    return shortName;
}

SystemProcessTable::SystemProcessTable(QString procFolder) : proc_(std::move(procFolder)) {}

QList<ProcessEntry> SystemProcessTable::processes() const
{
    QList<ProcessEntry> found;
    const QStringList ids = QDir(proc_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& folder : ids) {
        bool numeric = false;
        const qint64 id = folder.toLongLong(&numeric);
        if (!numeric || id <= 0)
            continue;
        const QString base = proc_ + u'/' + folder;
        ProcessStat stat;
        if (!parseProcessStat(readSmall(base + QStringLiteral("/stat")), stat) || stat.state == 'Z' || stat.state == 'X')
            continue; // ended meanwhile, or ended and not yet collected by its parent
        const QString link = QFileInfo(base + QStringLiteral("/exe")).symLinkTarget();
        found.append({id, processName(link, stat.name, readSmall(base + QStringLiteral("/cmdline"))), stat.startTime});
    }
    std::sort(found.begin(), found.end(), [](const ProcessEntry& a, const ProcessEntry& b) { return a.id < b.id; });
    return found;
}

qint64 SystemProcessTable::ownId() const { return ::getpid(); }

bool SystemProcessTable::isRunning(const ProcessEntry& process) const
{
    ProcessStat stat;
    if (!parseProcessStat(readSmall(proc_ + u'/' + QString::number(process.id) + QStringLiteral("/stat")), stat))
        return false;
    return stat.startTime == process.startTime && stat.state != 'Z' && stat.state != 'X';
}

EndRequest SystemProcessTable::askToEnd(const ProcessEntry& process)
{
    if (process.id <= 0 || !isRunning(process))
        return EndRequest::Gone;
    return outcomeOf(::kill(static_cast<pid_t>(process.id), SIGTERM));
}

EndRequest SystemProcessTable::forceEnd(const ProcessEntry& process)
{
    if (process.id <= 0 || !isRunning(process))
        return EndRequest::Gone;
    return outcomeOf(::kill(static_cast<pid_t>(process.id), SIGKILL));
}

ProcessTable& systemProcessTable()
{
    static SystemProcessTable machine;
    return machine;
}

} // namespace varen::platform
