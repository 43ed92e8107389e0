// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace varen::fuzz {

// Flushes stderr before trapping so that the message is out before the trap ends the process.
void failed(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: does not hold: %s\n", file, line, what);
    std::fflush(stderr);
    __builtin_trap();
}

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Example with separator 0x1E and count 4: "a\x1eb" gives "a", "b", "", "";
// "a\x1eb\x1ec\x1ed\x1ee" gives "a", "b", "c", "d\x1ee".
QList<QByteArray> piecesOf(const QByteArray& bytes, char separator, int count)
{
    QList<QByteArray> pieces;
    qsizetype from = 0;
    // Makes at most count - 1 cuts, so that the last append keeps the rest uncut.
    while (pieces.size() + 1 < count) {
        const qsizetype at = bytes.indexOf(separator, from);
        if (at < 0)
            break;
        pieces << bytes.mid(from, at - from);
        from = at + 1;
    }
    pieces << bytes.mid(from);
    while (pieces.size() < count)
        pieces << QByteArray();
    return pieces;
}

QString scratchFolder()
{
    // Static, so one folder is made per process and shared by every call; QTemporaryDir removes it
    // when it is destroyed at exit.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/varen-fuzz-XXXXXX"));
    if (!folder.isValid())
        failed("a scratch folder can be made", __FILE__, __LINE__);
    return folder.path() + u'/';
}

QString scratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = scratchFolder() + name;
    // Creates any subfolder the name holds, such as "notes/" in "notes/20261213.dat", before the
    // file is opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed open or a short write ends the run as a failed check, so that no target reads a
    // partial file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        failed("the scratch file can be written", __FILE__, __LINE__);
    return path;
}

} // namespace varen::fuzz
