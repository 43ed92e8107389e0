// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/syncstate.h"

#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace varen::sync {

namespace {

// The file's first line: a damaged or foreign file is told, never half read.
const QByteArray header = "VAREN SYNC 1";

// Every field percent-encoded, so that no tab or line break of an address or a version can end it.
QByteArray field(const QString& text) { return QUrl::toPercentEncoding(text); }
QString unfield(const QByteArray& bytes) { return QUrl::fromPercentEncoding(bytes); }

QString damaged(int line)
{
    return QCoreApplication::translate("varen::sync::SyncState", "la línea %1 no se entiende").arg(line);
}

} // namespace

SyncStateReading readSyncState(const QString& path)
{
    SyncStateReading reading;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return reading;
    reading.status = SyncStateReading::Status::Damaged;
    // A pipe or a device in its place is no state: opened without waiting, and never read.
    QFile file;
    if (const QString refused = platform::openRegularFile(file, path); !refused.isEmpty()) {
        reading.error = refused;
        return reading;
    }
    if (file.size() > largestSyncStateBytes) {
        reading.error = QCoreApplication::translate("varen::sync::SyncState", "es demasiado grande");
        return reading;
    }
    const QList<QByteArray> lines = file.read(largestSyncStateBytes).split('\n');
    if (lines.isEmpty() || lines[0].trimmed() != header) {
        reading.error = damaged(1);
        return reading;
    }
    SyncState state;
    for (qsizetype n = 1; n < lines.size(); ++n) {
        QByteArray line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1); // not trimmed: an empty last field ends in a tab
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields[0] == "collection" && fields.size() == 2) {
            state.collection = unfield(fields[1]);
        } else if (fields[0] == "token" && fields.size() == 2) {
            state.token = unfield(fields[1]);
        } else if (fields[0] == "folders" && fields.size() == 2) {
            state.folders = QByteArray::fromHex(fields[1]);
        } else if (fields[0] == "item" && (fields.size() == 5 || fields.size() == 6) && !fields[1].isEmpty()
                   && !fields[2].isEmpty()) {
            // The sixth field, the server's object, is absent from the files of earlier versions.
            state.items << KnownItem{unfield(fields[1]), unfield(fields[2]), unfield(fields[3]), QByteArray::fromHex(fields[4]),
                                     fields.size() == 6 ? QByteArray::fromBase64(fields[5]) : QByteArray()};
        } else if (fields[0] == "taken" && fields.size() >= 4 && !fields[1].isEmpty()) {
            TakenItem taken{unfield(fields[1]), QByteArray::fromHex(fields[2]), {}};
            for (qsizetype href = 3; href < fields.size(); ++href)
                taken.hrefs << unfield(fields[href]);
            state.taken << taken;
        } else {
            reading.error = damaged(static_cast<int>(n + 1));
            return reading;
        }
    }
    reading.status = SyncStateReading::Status::Read;
    reading.state = state;
    return reading;
}

core::WriteOutcome writeSyncState(const QString& path, const SyncState& state)
{
    QByteArray bytes = header + "\r\n";
    bytes += "collection\t" + field(state.collection) + "\r\n";
    bytes += "token\t" + field(state.token) + "\r\n";
    bytes += "folders\t" + state.folders.toHex() + "\r\n";
    for (const KnownItem& item : state.items)
        bytes += "item\t" + field(item.key) + '\t' + field(item.href) + '\t' + field(item.etag) + '\t' + item.hash.toHex() + '\t'
            + item.object.toBase64() + "\r\n";
    for (const TakenItem& taken : state.taken) {
        bytes += "taken\t" + field(taken.key) + '\t' + taken.hash.toHex();
        for (const QString& href : taken.hrefs)
            bytes += '\t' + field(href);
        bytes += "\r\n";
    }
    return core::writeFileAtomically(path, bytes);
}

} // namespace varen::sync
