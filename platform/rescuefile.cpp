// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rescuefile.h"

#include "platform/descriptorwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varen::platform {

QString privateTemporaryFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/varen-%1").arg(::geteuid());
    const QByteArray path = QFile::encodeName(folder);
    // An existing folder is accepted here only to be checked below, because mkdir does not tell
    // whose it is or how open it is. The umask can narrow 0700 but never widen it.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info {};
    // lstat: a link planted under this name is no folder of ours.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & 077) != 0)
        return {};
    // Ends in a slash, so writeNewPrivateFile can put a name straight after it.
    return folder + u'/';
}

QString writeNewPrivateFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QFileInfo named(name);
    // Up to 100 names are tried: the given one, then "report-2.txt" … "report-100.txt" for
    // "report.txt". When all are taken, nothing is written.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString candidate
            = attempt == 1 ? name : QStringLiteral("%1-%2.%3").arg(named.completeBaseName()).arg(attempt).arg(named.suffix());
        const QString path = folder + candidate;
        // O_CREAT with O_EXCL fails with EEXIST on any name already there, a link included, so a
        // taken name only moves on to the next candidate.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            // Any other failure, such as a missing or unwritable folder, ends every attempt.
            return {};
        }
        int failure = 0;
        // The path counts as written only after fsync succeeds.
        const bool written = writeAll(fd, bytes, failure) && ::fsync(fd) == 0;
        ::close(fd);
        if (written)
            return path;
        ::unlink(QFile::encodeName(path).constData());
        return {};
    }
    return {};
}

} // namespace varen::platform
