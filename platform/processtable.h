// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace varen::platform {

// A running process as the process table reports it.
struct ProcessEntry {
    qint64 id = 0;
    QString name;         // the executable's file name, without its folder
    qint64 startTime = 0; // in the system's clock ticks since boot: with the id, tells a reused id apart
};

enum class EndRequest {
    Sent,       // the process was asked (or made) to end
    NotAllowed, // it belongs to someone else, or the system protects it
    Gone,       // it no longer runs
};

// The machine's running processes, and ending one; tests script it or run real child processes.
class ProcessTable {
public:
    virtual ~ProcessTable() = default;
    // In the order the system reports them; processes that already ended are left out.
    virtual QList<ProcessEntry> processes() const = 0;
    virtual qint64 ownId() const = 0;
    // Still the same process (id and start time), and not ended.
    virtual bool isRunning(const ProcessEntry& process) const = 0;
    // The polite request to end, which a program may answer by saving its work first.
    virtual EndRequest askToEnd(const ProcessEntry& process) = 0;
    // The forced end, which no program can refuse.
    virtual EndRequest forceEnd(const ProcessEntry& process) = 0;
};

// /proc and kill(2): the name is the file name of the process's executable where it may be read
// (the processes of this user), else the name the system keeps for it, whole where the command
// line shows it, else cut to the system's 15 characters.
class SystemProcessTable final : public ProcessTable {
public:
    explicit SystemProcessTable(QString procFolder = QStringLiteral("/proc"));
    QList<ProcessEntry> processes() const override;
    qint64 ownId() const override;
    bool isRunning(const ProcessEntry& process) const override;
    EndRequest askToEnd(const ProcessEntry& process) override;
    EndRequest forceEnd(const ProcessEntry& process) override;

private:
    QString proc_;
};

// The pieces of /proc/<id>/stat: the name between the first "(" and the last ")", the state
// letter and the start time; false for a text that is no such line.
struct ProcessStat {
    QString name;
    char state = '?';
    qint64 startTime = 0;
};
bool parseProcessStat(const QByteArray& line, ProcessStat& stat);

// The name to list for a process, from what /proc tells of it: the executable's link target
// (empty when unreadable), the system's short name and the command line (NUL-separated).
QString processName(const QString& executableLink, const QString& shortName, const QByteArray& commandLine);

// The one instance for this machine.
ProcessTable& systemProcessTable();

} // namespace varen::platform
