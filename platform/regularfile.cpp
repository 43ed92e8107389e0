// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regularfile.h"

#include "platform/descriptorwrite.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varen::platform {

QString openRegularFile(QFile& file, const QString& path, bool* notData)
{
    const QString notAFile = QCoreApplication::translate("varen::platform::RegularFile", "no es un archivo de datos");
    if (notData)
        *notData = false;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // O_NONBLOCK: opening a named pipe with no writer would wait for one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all: it is no data either.
        if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
            if (notData)
                *notData = true;
            return notAFile;
        }
        return systemError(error);
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        if (notData)
            *notData = !S_ISDIR(status.st_mode);
        return notAFile;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

} // namespace varen::platform
