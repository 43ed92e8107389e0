// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textfile.h"

#include "core/textcodec.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace varen::core {

TextFileReading readTextFile(const QString& path, qint64 largestBytes)
{
    TextFileReading reading;
    const QFileInfo info(path);
    // A dangling link is not reported as Missing. It goes on to the opener, which gives the reason
    // it cannot be read.
    if (!info.exists() && !info.isSymLink())
        return reading;
    reading.fileSize = info.size();
    // Only regular files are sized here; a folder or other object in the path's place is left for
    // the opener to refuse.
    if (info.isFile() && info.size() > largestBytes) {
        reading.status = TextFileReading::Status::TooLarge;
        reading.error = QCoreApplication::translate("varen::core::TextFile", "pasa de %1 bytes").arg(largestBytes);
        return reading;
    }
    QFile file;
    if (const QString refused = platform::openRegularFile(file, path); !refused.isEmpty()) {
        reading.status = TextFileReading::Status::Unreadable;
        reading.error = refused;
        return reading;
    }
    // Reads no more than largestBytes + 1 bytes, whatever the file grew to after the size check.
    const QByteArray bytes = file.read(largestBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        reading.status = TextFileReading::Status::Unreadable;
        reading.error = file.errorString();
        return reading;
    }
    // Undecodable text is still returned, decoded as well as it goes. The error tells the user why
    // it must not be written back.
    reading.status = decodesExactly(bytes) ? TextFileReading::Status::Read : TextFileReading::Status::Undecodable;
    if (reading.status == TextFileReading::Status::Undecodable)
        reading.error = QCoreApplication::translate("varen::core::TextFile", "dice ser UTF-8 y no lo es del todo");
    reading.text = decodeText(bytes);
    return reading;
}

} // namespace varen::core
