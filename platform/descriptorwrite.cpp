// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/descriptorwrite.h"

#include <QtGlobal>

#include <cerrno>
#include <unistd.h>

namespace varen::platform {

// Each pass resumes where a short write stopped. EINTR retries without progress, and a write of 0
// bytes is reported as ENOSPC so the loop can't spin forever. Example: 10 bytes, and 4 are
// written, so the next call starts at offset 4 with 6 left.
bool writeAll(int fd, const QByteArray& bytes, int& failure)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            failure = written < 0 ? errno : ENOSPC;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// qt_error_string gives the system's own text for an errno value.
QString systemError(int code) { return qt_error_string(code); }

} // namespace varen::platform
