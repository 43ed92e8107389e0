// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/connectionlog.h"

#include "core/textcodec.h"
#include "platform/descriptorwrite.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varen::reminders {

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

// How a new line goes into the log: in the form the log already has, UTF-8 behind its mark, or
// the code page; a new log takes the form of its first line.
QByteArray lineBytes(const QString& line, const QByteArray& logStart)
{
    const QString text = line + QStringLiteral("\r\n");
    if (logStart.startsWith(utf8Mark))
        return text.toUtf8();
    if (!logStart.isEmpty() || core::fitsWindows1252(text))
        return core::toWindows1252(text);
    return core::encodeText(text);
}

QString failure(const QString& logPath, int error)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(logPath), platform::systemError(error));
}

} // namespace

core::WriteOutcome appendToConnectionLog(const QString& logPath, const QStringList& lines)
{
    if (lines.isEmpty())
        return {true, {}};
    QByteArray logStart;
    {
        QFile existing;
        if (platform::openRegularFile(existing, logPath).isEmpty())
            logStart = existing.read(utf8Mark.size());
    }
    // Only ever appended to, one write a line: the lines already there are never rewritten, and a
    // folder that cannot take a new file still lets the log grow.
    // O_NONBLOCK and a regular file only: a named pipe in the log's place would hold the program
    // until something read it.
    const int fd = ::open(QFile::encodeName(logPath).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return {false, failure(logPath, errno)};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {false,
                QStringLiteral("%1: %2").arg(
                    QDir::toNativeSeparators(logPath),
                    QCoreApplication::translate("varen::platform::RegularFile", "no es un archivo de datos"))};
    }
    core::WriteOutcome outcome{true, {}};
    for (const QString& line : lines) {
        const QByteArray bytes = lineBytes(line, logStart);
        int error = 0;
        if (!platform::writeAll(fd, bytes, error)) {
            outcome = {false, failure(logPath, error)};
            break;
        }
        if (logStart.isEmpty())
            logStart = bytes.left(utf8Mark.size());
    }
    if (::close(fd) != 0 && outcome.ok)
        outcome = {false, failure(logPath, errno)};
    return outcome;
}

} // namespace varen::reminders
