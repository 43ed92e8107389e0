#include "reminders/connectionlog.h"

#include "core/textcodec.h"
#include "core/textfile.h"

#include <QCoreApplication>
#include <QDir>

namespace varen::reminders {

namespace {
constexpr qint64 largestLog = 64LL * 1024 * 1024;
} // namespace

core::WriteOutcome appendToConnectionLog(const QString& logPath, const QStringList& lines)
{
    if (lines.isEmpty())
        return {true, {}};
    const core::TextFileReading log = core::readTextFile(logPath, largestLog);
    if (!log.readExactly()) {
        const QString why = log.error.isEmpty()
            ? QCoreApplication::translate("varen::reminders::ConnectionLog", "no se puede leer")
            : log.error;
        return {false, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(logPath), why)};
    }
    QString text = log.text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return core::writeFileAtomically(logPath, core::encodeText(text));
}

} // namespace varen::reminders
