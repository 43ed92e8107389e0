// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot archives through libarchive, built as a module of its own: libarchive and the
// libraries it brings are loaded the first time a snapshot is taken or read, not at every start.
// It builds in the program's one opener of data files (platform/regularfile), as it links nothing
// of the program's.

#include "exchange/snapshotarchive.h"
#include "platform/outcome.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace varen::exchange {

namespace {

// Name of the record written after every entry. It holds the count of entries before it, and
// unpack refuses an archive without it, so a cut-short archive is caught.
const QString closingName = QStringLiteral("varen-snapshot.end");

struct ArchiveDeleter {
    // Frees the libarchive handle on every return path of pack and unpack.
    void operator()(archive* handle) const { archive_free(handle); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveDeleter>;
struct EntryDeleter {
    // Frees each entry once writeEntry returns, whether or not the write succeeded.
    void operator()(archive_entry* entry) const { archive_entry_free(entry); }
};
using EntryPtr = std::unique_ptr<archive_entry, EntryDeleter>;

QString archiveError(archive* handle)
{
    const char* text = archive_error_string(handle);
    // libarchive's own message in the local encoding, or a generic "damaged" text when it gives
    // none.
    return text ? QString::fromLocal8Bit(text)
                : QCoreApplication::translate("varen::exchange::SnapshotArchive", "el archivo de la copia está dañado");
}

la_ssize_t appendToArray(archive*, void* array, const void* buffer, size_t length)
{
    // The write callback, with the QByteArray handed to archive_write_open as its client data.
    // Each block is appended and reported as wholly written, so the archive is built in memory.
    static_cast<QByteArray*>(array)->append(static_cast<const char*>(buffer), static_cast<qsizetype>(length));
    return static_cast<la_ssize_t>(length);
}

// A folder is stored as a directory with mode 0700 and size 0; a file as a regular entry with mode
// 0600 and its byte count. An empty file gets only a header. A failed header or a short data write
// gives false with libarchive's message.
platform::WriteOutcome writeEntry(archive* handle, const SnapshotEntry& item, qint64 modified)
{
    EntryPtr entry(archive_entry_new());
    const QByteArray name = item.path.toUtf8();
    archive_entry_set_pathname_utf8(entry.get(), name.constData());
    archive_entry_set_filetype(entry.get(), item.folder ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(entry.get(), item.folder ? 0700 : 0600);
    archive_entry_set_size(entry.get(), item.folder ? 0 : item.bytes.size());
    archive_entry_set_mtime(entry.get(), modified, 0);
    if (archive_write_header(handle, entry.get()) != ARCHIVE_OK)
        return {false, archiveError(handle)};
    if (!item.folder && !item.bytes.isEmpty()
        && archive_write_data(handle, item.bytes.constData(), static_cast<size_t>(item.bytes.size())) != item.bytes.size())
        return {false, archiveError(handle)};
    return {true, {}};
}

// A path a snapshot may hold: below one of its top folders, without ".." or an absolute start.
bool allowedPath(const QString& path, const QStringList& topFolders)
{
    // Accepts "notes/a.txt" when "notes" is a top folder, and a top folder's name on its own.
    // Rejects "/x", any backslash, "notes//a", "notes/./a", "notes/../x" and "other/a".
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\'))
        return false;
    const QStringList parts = path.split(u'/');
    for (const QString& part : parts)
        if (part.isEmpty() || part == QStringLiteral(".") || part == QStringLiteral(".."))
            return false;
    return topFolders.contains(parts.first());
}

QString notDataReason()
{
    return QCoreApplication::translate("varen::exchange::SnapshotArchive",
                                       "no es un archivo de datos (una tubería, una conexión o un dispositivo)");
}

// A name a snapshot can carry: one that reads as text and back to the same bytes. Another name
// would be stored as a different one, so it is left out and told instead.
bool nameKeepsItsBytes(const QByteArray& raw) { return QFile::encodeName(QFile::decodeName(raw)) == raw; }

// Everything beneath a folder, by full path, in the order of the names (the same data gives the
// same archive). Links to folders are listed, not followed. Names that would not come back as
// they are go to `oddNames`; false with `error` when a folder cannot be read.
bool listBeneath(const QByteArray& folder, QStringList& found, QStringList& oddNames, QString& error)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir) {
        // errno is read right after opendir fails, before any other call can change it.
        error = QCoreApplication::translate("varen::exchange::SnapshotArchive", "No se puede leer %1: %2")
                    .arg(QDir::toNativeSeparators(QFile::decodeName(folder)), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (nameKeepsItsBytes(name))
            names << name;
        else
            oddNames << QFile::decodeName(folder + '/' + name);
    }
    ::closedir(dir);
    // Byte order of the raw names. The same folder contents give the same list whatever order
    // readdir gave them in.
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names) {
        const QByteArray path = folder + '/' + name;
        found << QFile::decodeName(path);
        struct stat status {};
        // lstat does not follow links, so a link to a folder is listed but not descended. A name
        // lstat cannot read is still listed. The first subfolder that cannot be opened ends the
        // whole listing.
        if (::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && !listBeneath(path, found, oddNames, error))
            return false;
    }
    return true;
}

// Gathers every entry with its modification time, then writes them all into one gzip-compressed
// tar in memory. Any unreadable folder or file stops the packing with an error, while pipes,
// devices and names that would not come back are only listed in skipped. ok is set only after the
// archive is closed.
PackedSnapshot pack(const QString& rootFolder, const QStringList& topFolders)
{
    PackedSnapshot packed;
    const QDir root(rootFolder);
    QList<SnapshotEntry> items;
    QList<qint64> times;
    for (const QString& top : topFolders) {
        const QString topPath = root.filePath(top);
        // Each top folder gets a folder entry even when no such folder exists; only real folders
        // are listed below it.
        items.append({top, true, {}});
        // items and times are kept pairwise: every entry appended to items gets exactly one time
        // at the same index, which the writing loop relies on.
        times.append(QFileInfo(topPath).lastModified().toSecsSinceEpoch());
        if (!QFileInfo(topPath).isDir())
            continue;
        QStringList found;
        QStringList oddNames;
        // Listing failures leave packed.error set and ok false, with no archive written.
        if (!listBeneath(QFile::encodeName(topPath), found, oddNames, packed.error))
            return packed;
        for (const QString& path : oddNames)
            packed.skipped << QDir::toNativeSeparators(path) + QStringLiteral(": ")
                    + QCoreApplication::translate("varen::exchange::SnapshotArchive",
                                                  "su nombre no es texto válido y no se podría devolver igual");
        for (const QString& path : found) {
            const QFileInfo info(path);
            const QString relative = root.relativeFilePath(path);
            // QFileInfo follows links. A link to a folder therefore becomes an empty folder entry,
            // since listBeneath did not descend it, and a dangling link is left out.
            if (info.isSymLink() && !info.exists())
                continue; // a dangling link holds nothing to keep
            if (info.isDir()) {
                items.append({relative, true, {}});
            } else {
                QFile file;
                bool notData = false;
                const QString refused = platform::openRegularFile(file, path, &notData);
                // A pipe, socket or device is listed in skipped and packing goes on. Any other
                // refusal ends the packing with an error.
                if (notData) {
                    packed.skipped << QDir::toNativeSeparators(path) + QStringLiteral(": ") + notDataReason();
                    continue;
                }
                if (!refused.isEmpty()) {
                    packed.error = QCoreApplication::translate("varen::exchange::SnapshotArchive", "No se puede leer %1: %2")
                                       .arg(QDir::toNativeSeparators(path), refused);
                    return packed;
                }
                // Each file is read whole into memory, and the archive is built from these copies.
                const QByteArray bytes = file.readAll();
                if (file.error() != QFileDevice::NoError) {
                    packed.error = QCoreApplication::translate("varen::exchange::SnapshotArchive", "No se puede leer %1: %2")
                                       .arg(QDir::toNativeSeparators(path), file.errorString());
                    return packed;
                }
                items.append({relative, false, bytes});
            }
            times.append(info.lastModified().toSecsSinceEpoch());
        }
    }

    ArchivePtr handle(archive_write_new());
    archive_write_add_filter_gzip(handle.get());
    // Restricted pax keeps plain ustar headers where they suffice. Setting one byte in the last
    // block leaves the output unpadded after the tar trailer.
    archive_write_set_format_pax_restricted(handle.get());
    archive_write_set_bytes_in_last_block(handle.get(), 1);
    if (archive_write_open(handle.get(), &packed.archive, nullptr, appendToArray, nullptr) != ARCHIVE_OK) {
        packed.error = archiveError(handle.get());
        return packed;
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        if (const platform::WriteOutcome written = writeEntry(handle.get(), items[i], times[i]); !written.ok) {
            packed.error = written.error;
            return packed;
        }
    // The closing record's content is the decimal count of the entries before it, e.g. "12". Its
    // time is the first top folder's, or 0 with no top folders.
    const SnapshotEntry closing{closingName, false, QByteArray::number(items.size())};
    if (const platform::WriteOutcome written = writeEntry(handle.get(), closing, times.isEmpty() ? 0 : times.first());
        !written.ok) {
        packed.error = written.error;
        return packed;
    }
    // Closing flushes the tar trailer and the gzip stream into packed.archive. Before this, the
    // bytes are incomplete.
    if (archive_write_close(handle.get()) != ARCHIVE_OK) {
        packed.error = archiveError(handle.get());
        return packed;
    }
    packed.ok = true;
    return packed;
}

// Reads entries one by one, refusing the whole archive on the first problem. The problems are an
// unreadable header, a non-regular file, an implausible size, a total past largestTotal, short
// data, a path outside the top folders, a wrong count in the closing record, and anything after or
// short of that record.
UnpackedSnapshot unpack(const QByteArray& archiveBytes, const QStringList& topFolders, qint64 largestTotal)
{
    UnpackedSnapshot unpacked;
    const QString damaged
        = QCoreApplication::translate("varen::exchange::SnapshotArchive", "el archivo de la copia está dañado o incompleto");
    ArchivePtr handle(archive_read_new());
    archive_read_support_filter_gzip(handle.get());
    archive_read_support_format_tar(handle.get());
    if (archive_read_open_memory(handle.get(), archiveBytes.constData(), static_cast<size_t>(archiveBytes.size()))
        != ARCHIVE_OK) {
        unpacked.error = damaged;
        return unpacked;
    }
    bool closed = false;
    // For example, three files of 1000 bytes count 3 × (512 + 1000) = 4536. A folder counts 512.
    qint64 total = 0; // what the entries claim so far, each header counted as tar counts it
    constexpr qint64 headerBytes = 512;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(handle.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK || closed) { // nothing may follow the closing record
            unpacked.error = damaged;
            return unpacked;
        }
        const char* utf8 = archive_entry_pathname_utf8(entry);
        QString path = utf8 ? QString::fromUtf8(utf8) : QString();
        // Trailing slashes are cut, so a folder stored as "notes/" compares as "notes".
        while (path.endsWith(u'/'))
            path.chop(1);
        const auto type = archive_entry_filetype(entry);
        SnapshotEntry item{path, type == AE_IFDIR, {}};
        const la_int64_t size = item.folder ? 0 : archive_entry_size(entry);
        // Links, devices and negative sizes are refused, and so is any size above 2000 times the
        // archive's length plus 1 MiB. For a 10,240-byte archive that bound is 20,480,000 +
        // 1,048,576 bytes.
        if (!item.folder && (type != AE_IFREG || size < 0 || size > archiveBytes.size() * qint64(2000) + 1024 * 1024)) {
            unpacked.error = damaged;
            return unpacked;
        }
        total += headerBytes + size;
        // Counted before anything is read: what passes the bound is never held in memory.
        if (total > largestTotal) {
            unpacked.error
                = QCoreApplication::translate("varen::exchange::SnapshotArchive", "la copia ocupa más de %1 MB al descomprimirla")
                      .arg(largestTotal / (1024 * 1024));
            return unpacked;
        }
        if (!item.folder) {
            item.bytes.resize(static_cast<qsizetype>(size));
            qsizetype done = 0;
            // Reads until the declared size is filled. A zero or negative read means the data
            // ended early or failed.
            while (done < item.bytes.size()) {
                const la_ssize_t got
                    = archive_read_data(handle.get(), item.bytes.data() + done, static_cast<size_t>(item.bytes.size() - done));
                if (got <= 0) {
                    unpacked.error = damaged;
                    return unpacked;
                }
                done += got;
            }
        }
        if (path == closingName) {
            // After 12 accepted entries, the record must hold exactly "12". The record itself is
            // not added to the entries.
            closed = item.bytes == QByteArray::number(unpacked.entries.size());
            if (!closed) {
                unpacked.error = damaged;
                return unpacked;
            }
            continue;
        }
        // Checked after the entry's data is read, and one bad path refuses the whole archive.
        if (!allowedPath(path, topFolders)) {
            unpacked.error = QCoreApplication::translate("varen::exchange::SnapshotArchive",
                                                         "la copia contiene un nombre que no es de los datos: %1")
                                 .arg(path);
            return unpacked;
        }
        unpacked.entries.append(item);
    }
    // An archive that ends without the closing record was cut short and is refused.
    if (!closed) {
        unpacked.error = damaged;
        return unpacked;
    }
    unpacked.ok = true;
    return unpacked;
}

} // namespace

} // namespace varen::exchange

// Unmangled, exported entry points, so the program can find them by these names in the loaded
// module. Each writes its result through the caller's pointer.
extern "C" Q_DECL_EXPORT void varenPackSnapshot(const QString& rootFolder, const QStringList& topFolders,
                                                varen::exchange::PackedSnapshot* packed)
{
    *packed = varen::exchange::pack(rootFolder, topFolders);
}

extern "C" Q_DECL_EXPORT void varenUnpackSnapshot(const QByteArray& archive, const QStringList& topFolders, qint64 largestTotal,
                                                  varen::exchange::UnpackedSnapshot* unpacked)
{
    *unpacked = varen::exchange::unpack(archive, topFolders, largestTotal);
}
