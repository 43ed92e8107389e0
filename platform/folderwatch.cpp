// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderwatch.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <ctime>
#include <map>
#include <sys/stat.h>

#ifdef __linux__
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace varen::platform {

namespace {

std::atomic_bool refusing{false};

} // namespace

#ifdef _WIN32
FolderStamp folderStamp(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return {};
    return {true, 0, 0, info.lastModified().toMSecsSinceEpoch() * 1'000'000,
            info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000};
}

qint64 fileSystemNowNs() { return QDateTime::currentMSecsSinceEpoch() * 1'000'000; }
#else
namespace {
qint64 nanoseconds(const timespec& time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; }
} // namespace

FolderStamp folderStamp(const QString& folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    return {true, quint64(info.st_dev), quint64(info.st_ino), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

qint64 fileSystemNowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}
#endif

void FolderWatch::refuseNewWatches(bool refuse) { refusing = refuse; }

FolderWatch::FolderWatch(QString folder) : folder_(std::move(folder)) { start(); }

FolderWatch::~FolderWatch() { stop(); }

#ifdef __linux__

namespace {

// One notification channel for the whole process (the system allows each user only a few, and
// closing one takes a while), and the changes read from it, sorted by watch until each watcher
// asks for its own. Used from one thread, as every window of the program is.
class Notifications {
public:
    static Notifications& instance()
    {
        // Never destroyed: a watch may end after the static objects of the program are gone.
        static Notifications* notifications = new Notifications;
        return *notifications;
    }

    int add(const QString& folder, FolderWatch* watcher)
    {
        if (fd_ < 0)
            fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0)
            return -1;
        // Only names matter: creations, removals and renames, and the folder itself going away.
        constexpr uint32_t mask
            = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
        const int watch = ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), mask);
        if (watch >= 0)
            pending_[watch][watcher]; // the same folder watched twice shares the system's watch
        return watch;
    }

    void remove(int watch, FolderWatch* watcher)
    {
        dropped_.erase(watcher);
        const auto found = pending_.find(watch);
        if (found == pending_.end() || found->second.erase(watcher) == 0)
            return;
        if (found->second.empty()) {
            pending_.erase(found);
            ::inotify_rm_watch(fd_, watch);
        }
    }

    // Reads what the system told since the last look and hands this watcher its share.
    // `dropped`: the system ended the watch (its folder was removed or moved away).
    FolderWatch::Changes take(int watch, FolderWatch* watcher, bool& dropped)
    {
        readAll();
        if (const auto gone = dropped_.find(watcher); gone != dropped_.end()) {
            dropped = true;
            FolderWatch::Changes changes = std::move(gone->second);
            dropped_.erase(gone);
            return changes;
        }
        dropped = false;
        const auto found = pending_.find(watch);
        if (found == pending_.end())
            return {true, {}};
        return std::exchange(found->second[watcher], {});
    }

private:
    void readAll()
    {
        alignas(inotify_event) char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && errno != EAGAIN)
                everythingForAll(); // what the channel says can no longer be trusted
            if (got <= 0)
                return;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                if (event->mask & IN_Q_OVERFLOW) {
                    everythingForAll(); // changes were lost
                    continue;
                }
                const auto found = pending_.find(event->wd);
                if (found == pending_.end())
                    continue;
                for (auto& [each, changes] : found->second) {
                    if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT))
                        changes.everything = true;
                    else if (event->len > 0)
                        changes.names << QFile::decodeName(event->name);
                }
                if (event->mask & (IN_IGNORED | IN_MOVE_SELF)) {
                    // The watch has ended, or follows the folder away from its path: its watchers
                    // keep what was told until they ask, then watch the path afresh. The number
                    // may be given to another watch.
                    for (auto& [each, changes] : found->second)
                        dropped_[each] = std::move(changes);
                    pending_.erase(found);
                    if (!(event->mask & IN_IGNORED))
                        ::inotify_rm_watch(fd_, event->wd);
                }
            }
        }
    }

    void everythingForAll()
    {
        for (auto& [watch, watchers] : pending_)
            for (auto& [each, changes] : watchers)
                changes.everything = true;
        for (auto& [each, changes] : dropped_)
            changes.everything = true;
    }

    int fd_ = -1;
    std::map<int, std::map<FolderWatch*, FolderWatch::Changes>> pending_;
    std::map<FolderWatch*, FolderWatch::Changes> dropped_;
};

} // namespace

bool FolderWatch::start()
{
    if (refusing)
        return false;
    watch_ = Notifications::instance().add(folder_, this);
    return watch_ >= 0;
}

void FolderWatch::stop()
{
    if (watch_ >= 0)
        Notifications::instance().remove(watch_, this);
    watch_ = -1;
}

FolderWatch::Changes FolderWatch::take()
{
    if (!active()) {
        start();
        return {true, {}};
    }
    bool dropped = false;
    Changes changes = Notifications::instance().take(watch_, this, dropped);
    if (dropped) {
        // The folder went (removed, moved away): its path is watched afresh.
        watch_ = -1;
        start();
        changes.everything = true;
    }
    return changes;
}

#else

bool FolderWatch::start() { return false; }
void FolderWatch::stop() {}
FolderWatch::Changes FolderWatch::take() { return {true, {}}; }

#endif

} // namespace varen::platform
