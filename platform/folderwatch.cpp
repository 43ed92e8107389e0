#include "platform/folderwatch.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <ctime>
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

bool FolderWatch::start()
{
    if (refusing)
        return false;
    if (fd_ < 0)
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return false;
    // Only names matter: creations, removals and renames, and the folder itself going away.
    constexpr uint32_t mask
        = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
    watch_ = ::inotify_add_watch(fd_, QFile::encodeName(folder_).constData(), mask);
    if (watch_ < 0) {
        stop();
        return false;
    }
    return true;
}

void FolderWatch::stop()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    watch_ = -1;
}

FolderWatch::Changes FolderWatch::take()
{
    Changes changes;
    if (!active()) {
        start();
        changes.everything = true;
        return changes;
    }
    alignas(inotify_event) char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno != EAGAIN) {
            // The notifications cannot be read: nothing they say can be trusted any more.
            stop();
            changes.everything = true;
            return changes;
        }
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                changes.everything = true;
                continue;
            }
            if (event->len > 0)
                changes.names << QFile::decodeName(event->name);
        }
    }
    if (changes.everything) {
        // The folder may be another one now (removed and made again, moved away): watch its path afresh.
        stop();
        start();
    }
    return changes;
}

#else

bool FolderWatch::start() { return false; }
void FolderWatch::stop() {}
FolderWatch::Changes FolderWatch::take() { return {true, {}}; }

#endif

} // namespace varen::platform
