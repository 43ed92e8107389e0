// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicwrite.h"

#include "platform/descriptorwrite.h"
#include "platform/folderlisting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varen::platform {

namespace {

const QString temporaryTail = QStringLiteral(".varen-tmp");
constexpr qsizetype tagLength = 6;

bool isTagCharacter(QChar c) { return c.isDigit() ? c.unicode() < 128 : (c.unicode() < 128 && c.isLetter()); }

bool isTag(QStringView text) { return text.size() == tagLength && std::all_of(text.begin(), text.end(), isTagCharacter); }

// A tag that reads as a word ("backup", "Before", "COPIES") was given by a person, not drawn at random.
bool readsAsWord(QStringView tag)
{
    const bool allUpper = std::all_of(tag.begin(), tag.end(), [](QChar c) { return c.isUpper(); });
    const bool lowerAfterFirst = std::all_of(tag.begin() + 1, tag.end(), [](QChar c) { return c.isLower(); });
    return allUpper || (tag.front().isLetter() && lowerAfterFirst);
}

QString randomTag()
{
    static constexpr char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString tag;
    for (qsizetype i = 0; i < tagLength; ++i)
        tag += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return tag;
}

// Makes a rename that already happened survive a power cut; nothing is lost when it fails.
void syncFolderOf(const QString& path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A free name next to `wanted`, which itself is never replaced.
QString unusedNameLike(const QString& wanted)
{
    QString name = wanted;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = wanted + u'-' + QString::number(n);
    return name;
}

} // namespace

WriteOutcome replaceFileContents(const QString& path, const QByteArray& bytes)
{
    const QFileInfo link(path);
    QString target = path;
    if (link.isSymLink()) {
        target = link.canonicalFilePath(); // through every link to the file
        if (target.isEmpty())
            target = link.symLinkTarget(); // a link to nothing yet
    }
    const QByteArray nativeTarget = QFile::encodeName(target);

    struct stat existing {};
    const bool exists = ::stat(nativeTarget.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return {false, systemError(EISDIR)};
    if (exists && !S_ISREG(existing.st_mode))
        return {false, QStringLiteral("Not an ordinary file")};
    if (exists && ::access(nativeTarget.constData(), W_OK) != 0)
        return {false, systemError(errno)};

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = QFile::encodeName(target + u'.' + randomTag() + temporaryTail);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            return {false, systemError(errno)};
    }

    int failure = 0;
    bool ok = true;
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        failure = errno;
        ok = false;
    }
    ok = ok && writeAll(fd, bytes, failure);
    if (ok && ::fsync(fd) != 0) {
        failure = errno;
        ok = false;
    }
    // close reports write errors that some file systems only find out at the end.
    if (::close(fd) != 0 && ok) {
        failure = errno;
        ok = false;
    }
    if (ok && ::rename(temporary.constData(), nativeTarget.constData()) != 0) {
        failure = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return {false, systemError(failure)};
    }
    syncFolderOf(target);
    return {true, {}};
}

QString targetOfLeftover(const QString& fileName)
{
    QStringView name(fileName);
    const bool ours = name.endsWith(temporaryTail);
    if (ours)
        name.chop(temporaryTail.size());
    if (name.size() <= tagLength + 1 || name[name.size() - tagLength - 1] != u'.')
        return {};
    const QStringView tag = name.right(tagLength);
    const QStringView target = name.chopped(tagLength + 1);
    if (!isTag(tag))
        return {};
    if (ours)
        return target.toString();
    // The save file's names end in a bare random tag: only next to data files and hives, and
    // only a tag that a person would not have chosen.
    if ((target.endsWith(QStringLiteral(".dat")) || target.endsWith(QStringLiteral(".reg"))) && !readsAsWord(tag))
        return target.toString();
    return {};
}

bool mayBeLeftover(std::string_view name)
{
    return endsWithIgnoringCase(name, ".varen-tmp") || name.find(".dat.") != std::string_view::npos
        || name.find(".reg.") != std::string_view::npos;
}

LeftoverCleanup cleanLeftoverWrites(const QString& folder)
{
    // Only names that can be leftovers are looked at: a folder of many notes is read, not examined.
    QStringList candidates;
    visitFolder(folder, mayBeLeftover, [&](const FolderEntry& entry) {
        if (entry.kind == FolderEntry::Kind::File && !entry.symLink)
            candidates << entry.name();
    });
    return cleanLeftoverWrites(folder, candidates);
}

LeftoverCleanup cleanLeftoverWrites(const QString& folder, const QStringList& names)
{
    LeftoverCleanup outcome;
    const QDir dir(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QFileInfoList candidates;
    for (const QString& name : names)
        candidates << QFileInfo(dir.filePath(name));
    std::sort(candidates.begin(), candidates.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int folded = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.fileName() < b.fileName();
    });
    for (const QFileInfo& entry : candidates) {
        const QString target = targetOfLeftover(entry.fileName());
        if (target.isEmpty())
            continue;
        const QString path = entry.absoluteFilePath();
        const QString targetPath = dir.absoluteFilePath(target);
        if (QFileInfo::exists(targetPath) || entry.size() == 0) {
            if (QFile::remove(path))
                outcome.removed << path;
            continue;
        }
        const QString keptAs = unusedNameLike(targetPath + QStringLiteral(".recovered-") + stamp);
        if (QFile::rename(path, keptAs))
            outcome.keptAside << keptAs;
    }
    return outcome;
}

} // namespace varen::platform
