#include "calendar/notefile.h"

#include "core/filehelpers.h"
#include "core/textcodec.h"
#include "platform/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varen::calendar {

QString noteFilePath(const QString& notesFolder, const QString& selectedDate)
{
    return notesFolder + selectedDate + QStringLiteral(".dat");
}

QString storedNoteText(const QString& widgetText, int limit)
{
    QString text = core::toFileText(widgetText);
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    text = text.mid(start, std::min<qsizetype>(end - start, limit));
    // A cut between CR and LF would leave half a line break behind.
    if (text.size() == limit && text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

NoteReading readNoteFile(const QString& path)
{
    NoteReading reading;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return reading;
    reading.fileSize = info.size();
    if (info.isFile() && info.size() > largestNoteFileBytes) {
        reading.status = NoteReading::Status::TooLarge;
        return reading;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        reading.status = NoteReading::Status::Unreadable;
        reading.error = info.isFile() ? file.errorString() : QStringLiteral("not a file");
        return reading;
    }
    const QByteArray bytes = file.read(largestNoteFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        reading.status = NoteReading::Status::Unreadable;
        reading.error = file.errorString();
        return reading;
    }
    reading.status = core::decodesExactly(bytes) ? NoteReading::Status::Read : NoteReading::Status::Undecodable;
    reading.text = core::toWidgetText(core::decodeText(bytes));
    return reading;
}

QString readNote(const QString& path) { return readNoteFile(path).text; }

core::WriteOutcome writeNote(const QString& path, const QString& widgetText, int limit)
{
    return core::writeFileAtomically(path, core::encodeText(storedNoteText(widgetText, limit)));
}

void moveLegacyNotes(const QString& legacyFolder, const QString& notesFolder)
{
    const QString anyDataFile = QStringLiteral("*.dat");
    if (core::fileExists(legacyFolder + anyDataFile)) {
        const QDir legacy(legacyFolder);
        for (const QString& name : legacy.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString target = notesFolder + name;
            if (!QFileInfo::exists(target))
                QFile::rename(legacy.filePath(name), target);
        }
    }
    platform::ensurePrivateFolder(legacyFolder);
    if (!core::fileExists(legacyFolder + anyDataFile))
        QDir().rmdir(legacyFolder);
}

} // namespace varen::calendar
