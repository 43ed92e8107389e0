// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include "platform/atomicwrite.h"
#include "platform/privatefolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varen::platform {

namespace {

// Each root key has its own hive file in the folder; the empty result is reached only by a value
// outside the enum.
QString fileNameOf(RootKey root)
{
    switch (root) {
    case RootKey::ClassesRoot: return QStringLiteral("HKCR.reg");
    case RootKey::CurrentUser: return QStringLiteral("HKCU.reg");
    case RootKey::LocalMachine: return QStringLiteral("HKLM.reg");
    }
    return {};
}

// Example: 2 s and 5 ns give 2000000005; a qint64 holds such counts for about 292 years.
qint64 nanoseconds(const timespec& time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; }

// Wider than the coarsest time stamps of local and network file systems.
constexpr qint64 timeResolutionNs = 2'000'000'000;

// Reads an open file to its end; false on a read error, or as soon as it holds more than `most` bytes.
bool readAll(int fd, qint64 expected, qint64 most, QByteArray& bytes, int& failure)
{
    // Reserved for the size fstat gave, capped by the limit; reading stops once the bytes pass
    // `most`, which also catches a file that grew after fstat.
    bytes.reserve(qsizetype(qMin(expected, most) + 1));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A read cut short by a signal is retried; any other error leaves its errno in failure.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = errno;
            return false;
        }
        if (got == 0)
            return true;
        bytes.append(buffer, got);
        if (bytes.size() > most)
            return true;
    }
}

} // namespace

QString rootKeyName(RootKey root)
{
    switch (root) {
    case RootKey::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    case RootKey::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case RootKey::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return {};
}

// Problems found during a public call reach the listener when the call is over, so that the
// listener (which may show a message and run an event loop) never finds a hive half changed.
class Registry::Operation {
public:
    // A depth count: of nested operations only the outermost delivers the problems gathered during
    // all of them.
    explicit Operation(Registry& registry) : registry_(registry) { ++registry_.operationDepth_; }
    ~Operation()
    {
        if (--registry_.operationDepth_ == 0)
            registry_.deliverProblems();
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    Registry& registry_;
};

Registry::Registry(QString folder) : folder_(std::move(folder)) {}

QString Registry::hiveFile(RootKey root) const { return QDir(folder_).filePath(fileNameOf(root)); }

void Registry::report(HiveProblem::Kind kind, RootKey root, const QString& detail)
{
    // Unreadable and Unwritable are reported once per hive until a successful read or write clears
    // the flag; KeptAside is reported every time.
    CachedHive& entry = cached(root);
    bool* alreadyReported = kind == HiveProblem::Kind::Unreadable ? &entry.unreadableReported
        : kind == HiveProblem::Kind::Unwritable                   ? &entry.unwritableReported
                                                                  : nullptr;
    if (alreadyReported && std::exchange(*alreadyReported, true))
        return;
    pending_ << HiveProblem{kind, hiveFile(root), detail};
}

void Registry::deliverProblems()
{
    // The list is taken out before any listener call, so a listener that calls into the registry
    // starts from an empty list; with no listener the problems are dropped.
    for (const HiveProblem& problem : std::exchange(pending_, {}))
        if (listener_)
            listener_(problem);
}

Hive* Registry::load(RootKey root)
{
    CachedHive& entry = cached(root);
    const auto unreadable = [&](const QString& why) -> Hive* {
        entry.valid = false;
        report(HiveProblem::Kind::Unreadable, root, why);
        return nullptr;
    };

    const QByteArray path = QFile::encodeName(hiveFile(root));
    // The usual case: the file is the one read last time, and was stamped long enough before that
    // read to tell any later change.
    if (entry.valid && !entry.recent && entry.stamp.size >= 0) {
        // The cheap check compares device, inode, size and both times from stat with the stamp of
        // the last read; a recent stamp or one with negative size skips it.
        struct stat known {};
        if (::stat(path.constData(), &known) == 0 && S_ISREG(known.st_mode)
            && FileStamp{quint64(known.st_dev), quint64(known.st_ino), qint64(known.st_size), nanoseconds(known.st_mtim),
                         nanoseconds(known.st_ctim)}
                == entry.stamp)
            return &entry.hive;
    }
    // Not blocking: a pipe put in the hive's place must not hang the program.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // A missing file is an empty hive, not a problem: a valid hive whose stamp has a negative size
    // is kept as it stands, any other is reset.
    if (fd < 0 && errno == ENOENT) {
        if (!entry.valid || entry.stamp.size >= 0)
            entry.startEmpty();
        entry.unreadableReported = false;
        return &entry.hive;
    }
    if (fd < 0)
        return unreadable(qt_error_string(errno));

    struct stat info {};
    QString notAFile;
    if (::fstat(fd, &info) != 0)
        notAFile = qt_error_string(errno);
    else if (S_ISDIR(info.st_mode))
        notAFile = qt_error_string(EISDIR);
    else if (!S_ISREG(info.st_mode))
        notAFile = QStringLiteral("Not an ordinary file");
    if (!notAFile.isEmpty()) {
        ::close(fd);
        return unreadable(notAFile);
    }
    const FileStamp stamp{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size), nanoseconds(info.st_mtim),
                          nanoseconds(info.st_ctim)};
    if (entry.valid && !entry.recent && entry.stamp == stamp) {
        ::close(fd);
        return &entry.hive;
    }

    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Example: a file modified 0.5 s before this read is recent, since a change within the same
    // time-stamp tick could leave the stamp unchanged; the next load then reads it again instead
    // of trusting the stamp.
    const bool recent = nanoseconds(now) - stamp.modifiedNs < timeResolutionNs;
    QByteArray bytes;
    int failure = 0;
    // A file already larger than maxHiveBytes is not read, and one that grows past it while read
    // is cut off; both are set aside as damaged, while a read error only makes the hive
    // unreadable.
    const bool read = stamp.size <= maxHiveBytes && readAll(fd, stamp.size, maxHiveBytes, bytes, failure);
    ::close(fd);
    if (failure)
        return unreadable(qt_error_string(failure));
    if (!read || bytes.size() > maxHiveBytes)
        return setAside(root);

    entry.stamp = stamp;
    entry.recent = recent;
    entry.unreadableReported = false;
    // Same bytes as last time: the parsed hive is kept and no parse is counted.
    if (entry.valid && bytes == entry.bytes)
        return &entry.hive;
    ++parses_;
    auto hive = parseHive(bytes, rootKeyName(root));
    if (!hive)
        return setAside(root);
    entry.valid = true;
    entry.bytes = std::move(bytes);
    entry.hive = std::move(*hive);
    // Held changes are made again on the freshly parsed hive, so a deferred edit survives a file
    // another program rewrote.
    entry.applyHeld();
    return &entry.hive;
}

Hive* Registry::setAside(RootKey root)
{
    CachedHive& entry = cached(root);
    const QString path = hiveFile(root);
    // Example: HKCU.reg becomes HKCU.reg.damaged-<date-time>, or that name followed by -2, -3 and
    // so on while the name is taken.
    const QString wanted
        = path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString keptAs = wanted;
    for (int n = 2; QFileInfo::exists(keptAs); ++n)
        keptAs = wanted + u'-' + QString::number(n);

    QFile damaged(path);
    // When the damaged file cannot be moved, the hive is unreadable rather than emptied, so this
    // call writes nothing over it.
    if (!damaged.rename(keptAs)) {
        entry.valid = false;
        report(HiveProblem::Kind::Unreadable, root, damaged.errorString());
        return nullptr;
    }
    // Each notice holds the original path and the kept path on two lines, collected until
    // takeDamageNotices.
    damageNotices_ << QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(keptAs));
    report(HiveProblem::Kind::KeptAside, root, keptAs);
    entry.startEmpty();
    return &entry.hive;
}

bool Registry::save(RootKey root)
{
    CachedHive& entry = cached(root);
    const QString path = hiveFile(root);
    QByteArray bytes = formatHive(entry.hive, rootKeyName(root));
    // Writing is skipped when the formatted hive equals the bytes the file was last known to hold.
    if (entry.valid && entry.stamp.size >= 0 && bytes == entry.bytes)
        return true; // the file holds this already
    ++writes_;
    const WriteOutcome written = ensurePrivateFolder(folder_)
        ? replaceFileContents(path, bytes)
        : WriteOutcome{false, QStringLiteral("The folder %1 cannot be made").arg(QDir::toNativeSeparators(folder_))};

    struct stat info {};
    // Only a failed write reports a problem and returns false; a write whose result stat cannot
    // see still counts as saved.
    if (!written.ok || ::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // What is in memory is no longer what is on disk: the next call reads the file again.
        entry.valid = false;
        entry.hive = Hive{};
        entry.bytes.clear();
        if (!written.ok) {
            report(HiveProblem::Kind::Unwritable, root, written.error);
            return false;
        }
        return true;
    }
    entry.unwritableReported = false;
    entry.stamp = {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size), nanoseconds(info.st_mtim),
                   nanoseconds(info.st_ctim)};
    entry.recent = true; // another program may change it within the same tick of the clock
    entry.bytes = std::move(bytes);
    return true;
}

bool Registry::keyExists(RootKey root, const QString& keyPath)
{
    const Operation operation(*this);
    const Hive* hive = load(root);
    return hive && hive->hasKey(keyPath);
}

std::optional<RegistryValue> Registry::queryValue(RootKey root, const QString& keyPath, const QString& name)
{
    const Operation operation(*this);
    const Hive* hive = load(root);
    if (!hive)
        return std::nullopt;
    const RegistryValue* value = hive->value(keyPath, name);
    return value ? std::optional(*value) : std::nullopt;
}

bool Registry::commit(RootKey root, std::function<void(Hive&)> change)
{
    // Outside a deferral the change is written at once; inside one it is kept, to be replayed on
    // the hive read again by writeHeld, and the call counts as done.
    if (deferDepth_ == 0)
        return save(root);
    cached(root).held.push_back(std::move(change));
    return true;
}

void Registry::writeHeld()
{
    const Operation operation(*this);
    for (const RootKey root : {RootKey::ClassesRoot, RootKey::CurrentUser, RootKey::LocalMachine}) {
        CachedHive& entry = cached(root);
        if (entry.held.empty())
            continue;
        // Read again first: what another program stored meanwhile stays, with the held changes made on it.
        if (load(root))
            save(root);
        entry.held.clear();
    }
}

bool Registry::createKey(RootKey root, const QString& keyPath)
{
    const Operation operation(*this);
    Hive* hive = load(root);
    if (!hive)
        return false;
    if (hive->hasKey(keyPath))
        return true;
    // The same change is made on the cached hive now and, when writing is deferred, kept for
    // replay.
    const auto change = [keyPath](Hive& each) { each.createKey(keyPath); };
    change(*hive);
    return commit(root, change);
}

bool Registry::setValue(RootKey root, const QString& keyPath, const QString& name, RegistryValue value)
{
    const Operation operation(*this);
    Hive* hive = load(root);
    if (!hive)
        return false;
    if (const RegistryValue* stored = hive->value(keyPath, name); stored && *stored == value)
        return true; // stored already: the file stays as it is
    const auto change = [keyPath, name, value](Hive& each) { each.setValue(keyPath, name, value); };
    change(*hive);
    return commit(root, change);
}

bool Registry::deleteValue(RootKey root, const QString& keyPath, const QString& name)
{
    const Operation operation(*this);
    Hive* hive = load(root);
    if (!hive || !hive->removeValue(keyPath, name))
        return false;
    return commit(root, [keyPath, name](Hive& each) { each.removeValue(keyPath, name); });
}

bool Registry::deleteKey(RootKey root, const QString& keyPath)
{
    const Operation operation(*this);
    Hive* hive = load(root);
    // The root itself (an empty normalized path) and a key with subkeys are never deleted.
    if (!hive || Hive::normalizedPath(keyPath).isEmpty() || hive->hasSubkeys(keyPath))
        return false;
    if (!hive->removeKey(keyPath))
        return false;
    // Made again on a hive read afresh, the key goes only where it still has no subkeys.
    return commit(root, [keyPath](Hive& each) {
        if (!each.hasSubkeys(keyPath))
            each.removeKey(keyPath);
    });
}

// Hands over the notices gathered so far and empties the list, so each is returned once.
QStringList Registry::takeDamageNotices() { return std::exchange(damageNotices_, {}); }

} // namespace varen::platform
