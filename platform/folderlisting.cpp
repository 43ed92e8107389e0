// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderlisting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace varen::platform {

QString FolderEntry::name() const
{
    // fromRawData wraps the bytes without copying them, so name() must be called while rawName
    // still points at live data, that is, during the visit.
    return QFile::decodeName(QByteArray::fromRawData(rawName.data(), qsizetype(rawName.size())));
}

bool endsWithIgnoringCase(std::string_view name, std::string_view tail)
{
    // A tail longer than the name cannot match. An empty tail matches any name.
    if (name.size() < tail.size())
        return false;
    const std::string_view end = name.substr(name.size() - tail.size());
    // Only ASCII A to Z are lowered, and every other byte is compared as it is. For example,
    // "REPORT.DOC" with ".doc" compares ".DOC" and ".doc" and gives true.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (lower(end[i]) != lower(tail[i]))
            return false;
    return true;
}

#ifdef _WIN32

bool visitFolder(const QString& folder, const std::function<bool(std::string_view rawName)>& wanted,
                 const std::function<void(const FolderEntry& entry)>& visit)
{
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        // Names are encoded to bytes so that `wanted` sees the same form on every platform.
        // rawName points into `raw`, which lives until the end of this iteration and so outlasts
        // the visit.
        const QByteArray raw = QFile::encodeName(info.fileName());
        const std::string_view rawName(raw.constData(), std::size_t(raw.size()));
        if (!wanted(rawName))
            continue;
        const auto kind = info.isFile() ? FolderEntry::Kind::File
            : info.isDir()              ? FolderEntry::Kind::Directory
                                        : FolderEntry::Kind::Other;
        visit(FolderEntry{rawName, kind, info.isSymLink()});
    }
    return true;
}

#else

bool visitFolder(const QString& folder, const std::function<bool(std::string_view rawName)>& wanted,
                 const std::function<void(const FolderEntry& entry)>& visit)
{
    QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return false;
    // The slash is added once here, so a full path for lstat and stat is just `path` plus the
    // entry's name.
    if (!path.endsWith('/'))
        path += '/';
    const auto kindOf = [](mode_t mode) {
        return S_ISREG(mode) ? FolderEntry::Kind::File : S_ISDIR(mode) ? FolderEntry::Kind::Directory : FolderEntry::Kind::Other;
    };
    // d_name is only valid until the next readdir or closedir, which is why an entry's rawName
    // holds only during its visit.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || !wanted(name))
            continue;
        // The kind starts as Other. Pipes, sockets and devices reach the default case and keep it.
        FolderEntry listed{name};
        switch (entry->d_type) {
        case DT_REG: listed.kind = FolderEntry::Kind::File; break;
        case DT_DIR: listed.kind = FolderEntry::Kind::Directory; break;
        case DT_LNK:
        case DT_UNKNOWN: {
            // Links are followed, as a listing of files does; some file systems do not tell the type.
            const QByteArray full = path + entry->d_name;
            struct stat own {};
            // DT_UNKNOWN does not say whether the entry is a link, so lstat, which does not follow
            // links, decides.
            listed.symLink = entry->d_type == DT_LNK || (::lstat(full.constData(), &own) == 0 && S_ISLNK(own.st_mode));
            struct stat info {};
            // stat follows the link. A link to nothing, or any stat failure, leaves the kind
            // Other.
            listed.kind = ::stat(full.constData(), &info) == 0 ? kindOf(info.st_mode) : FolderEntry::Kind::Other;
            break;
        }
        default: break;
        }
        visit(listed);
    }
    ::closedir(dir);
    return true;
}

#endif

} // namespace varen::platform
