// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace varen::exchange {

// A snapshot is a gzip-compressed tar archive of folders under the root (the data root's folder
// and the settings hives), paths relative to the root. Its last entry is a closing record that
// counts the entries before it: an archive cut short, or damaged anywhere, never reads as whole.

struct SnapshotEntry {
    QString path; // relative to the root, '/' separated; a folder's path ends without a slash
    bool folder = false;
    QByteArray bytes;
};

struct PackedSnapshot {
    bool ok = false;
    QByteArray archive;
    QString error;
    QStringList skipped; // what was left out, "path: why" (a pipe, a socket, a device; a name that is not text)
};

// Packs the named folders of the root with everything beneath them; a folder that does not exist
// is packed empty, so that restoring it gives an empty folder. A file that cannot be read fails the
// whole snapshot: a snapshot holds everything or is not made. Only regular files are data: named
// pipes, sockets and devices (or links to them) are never opened, and are listed in `skipped`, as
// are names that are not valid text (they could not come back under the same name).
PackedSnapshot packSnapshot(const QString& rootFolder, const QStringList& topFolders);

struct UnpackedSnapshot {
    bool ok = false;
    QList<SnapshotEntry> entries;
    QString error;
};

// What a snapshot may hold once unpacked, all entries together: it is read into memory whole, and
// a small archive can claim, or expand to, far more than the data it was made from.
constexpr qint64 largestUnpackedSnapshot = qint64(1) << 30;

// Reads a snapshot whole. Fails on anything but an intact snapshot: a damaged or cut archive, a
// missing or wrong closing record, a path that would leave the folders it may hold, or more than
// `largestTotal` bytes unpacked (each entry's header counted as well).
UnpackedSnapshot unpackSnapshot(const QByteArray& archive, const QStringList& topFolders,
                                qint64 largestTotal = largestUnpackedSnapshot);

} // namespace varen::exchange
