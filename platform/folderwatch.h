// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace varen::platform {

// What tells whether the entries of a folder may have changed: which folder it is and the times
// its entries (modified) and its own details (changed) last changed.
struct FolderStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    friend bool operator==(const FolderStamp&, const FolderStamp&) = default;
};
FolderStamp folderStamp(const QString& folder);
// The wall clock as the file system stamps files, in nanoseconds since the epoch.
qint64 fileSystemNowNs();

// Tells which names in one folder changed since the last look, through the system's file change
// notifications. The changes are read without waiting, when asked for, so that what another
// program did just before is seen at once, without the event loop. A system that refuses the
// watch (too many watches or watching processes, a folder that is missing) leaves it inactive:
// the caller then has to find changes by other means, such as the folder's time stamps.
class FolderWatch {
public:
    explicit FolderWatch(QString folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    struct Changes {
        bool everything = false; // anything may have changed (events were lost, the folder went or moved)
        QStringList names;       // entries created, removed or renamed, in the order it happened
    };
    // What changed since the watch was made or last asked. A watch that is not active tries to
    // start again first (the folder may exist now); a start or a new start reports everything.
    Changes take();
    bool active() const { return watch_ >= 0; }

    // As a system that is out of watches: no new watch starts while set (for tests).
    static void refuseNewWatches(bool refuse);

private:
    bool start();
    void stop();

    QString folder_;
    int watch_ = -1; // the system's number of the watch; the notifications of the process share one channel
};

} // namespace varen::platform
