// SPDX-License-Identifier: GPL-3.0-or-later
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
    QString text = core::trimSpaces(core::toFileText(widgetText)).left(limit);
    // A cut between CR and LF would leave half a line break behind.
    if (text.size() == limit && text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

NoteReading readNoteFile(const QString& path)
{
    NoteReading reading = core::readTextFile(path, largestNoteFileBytes);
    reading.text = core::toWidgetText(reading.text);
    return reading;
}

QString readNote(const QString& path) { return readNoteFile(path).text; }

core::WriteOutcome writeNote(const QString& path, const QString& widgetText, int limit)
{
    return core::writeFileAtomically(path, core::encodeText(storedNoteText(widgetText, limit)));
}

void moveLegacyNotes(const QString& legacyFolder, const QString& notesFolder)
{
    // Without the old folder there is nothing to move, and making it only to remove it again
    // would leave the disk as it is: every start of an installation without one skips both.
    if (!QFileInfo(legacyFolder).isDir())
        return;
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
