// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/singleinstance.h"

#include "platform/descriptorwrite.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varen::platform {

namespace {

// Bytes read of the holder's name. At most one less is written, leaving room for the newline, so a
// 100-byte holder is cut to 63 bytes and a '\n'.
constexpr qsizetype longestHolder = 64;

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& lockFile, const QByteArray& holder)
{
    // Without O_EXCL, a file left by an earlier run is reused. Only the flock below decides who
    // holds it.
    fd_ = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = systemError(errno);
        return;
    }
    struct stat status {};
    const bool regular = ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting. Any
    // other failure leaves heldElsewhere_ false, so acquired() still lets the program go on.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        error_ = systemError(errno);
        // The name is read only from a regular file, so a pipe or device in its place is never
        // read.
        if (heldElsewhere_ && regular) {
            char said[longestHolder];
            const ssize_t read = ::pread(fd_, said, sizeof said, 0);
            heldBy_ = read > 0 ? QByteArray(said, static_cast<qsizetype>(read)).trimmed() : QByteArray();
        }
        ::close(fd_);
        // With fd_ at -1, held() is false and the destructor closes nothing.
        fd_ = -1;
        return;
    }
    // Only the holder writes it, and a failure to say who it is changes nothing of the lock.
    if (regular && !holder.isEmpty() && ::ftruncate(fd_, 0) == 0) {
        // The file is emptied first, so a shorter name leaves no tail of a longer one. It is
        // written only after the lock is taken, so a refused process never overwrites the holder's
        // name.
        const QByteArray line = holder.left(longestHolder - 1) + '\n';
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, line.constData(), static_cast<size_t>(line.size()), 0);
    }
}

SingleInstanceLock::~SingleInstanceLock()
{
    // Closing the descriptor releases the flock.
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace varen::platform
