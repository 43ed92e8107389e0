// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/hiveformat.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace varen::platform {

enum class RootKey { ClassesRoot, CurrentUser, LocalMachine };

QString rootKeyName(RootKey root); // "HKEY_CURRENT_USER" ...

// Something that went wrong with a hive file, reported when it happens.
struct HiveProblem {
    enum class Kind {
        KeptAside,  // damaged or absurdly large: renamed aside, a fresh hive started
        Unreadable, // cannot be read (no permission, a folder in its place, damaged and cannot be moved): left alone, nothing
                    // stored
        Unwritable, // a change could not be written: the file holds what it held before
    };
    Kind kind;
    QString hiveFile;
    QString detail; // KeptAside: the name the file is kept under; otherwise the reason
};

// The settings store that stands in for the registry: one hive file per root key in a folder
// (HKCR.reg, HKLM.reg, HKCU.reg), rewritten atomically on every change. A hive is parsed once and
// read again only when its file changed on disk, so the organiser and the uninstaller always see
// what the other one stored.
//
// A hive file that cannot be read as a hive, or is larger than any hive the programs write, is
// never overwritten: it is renamed aside and a fresh hive is started. If it cannot be moved aside,
// or cannot be read at all, it is left alone and writes to that hive fail instead. Each problem
// goes to the problem listener once it arises (an unreadable or unwritable hive once until it
// works again), after the operation that found it has finished.
class Registry {
public:
    // Larger than any hive of settings: such a file is kept aside as damaged.
    static constexpr qint64 maxHiveBytes = 10 * 1024 * 1024;

    explicit Registry(QString folder);

    const QString& folder() const { return folder_; }
    QString hiveFile(RootKey root) const;

    bool keyExists(RootKey root, const QString& keyPath);
    std::optional<RegistryValue> queryValue(RootKey root, const QString& keyPath, const QString& name);

    bool createKey(RootKey root, const QString& keyPath);
    bool setValue(RootKey root, const QString& keyPath, const QString& name, RegistryValue value);
    bool deleteValue(RootKey root, const QString& keyPath, const QString& name);
    // Like the registry on current systems, a key that still has subkeys is not deleted.
    bool deleteKey(RootKey root, const QString& keyPath);

    using ProblemListener = std::function<void(const HiveProblem&)>;
    void setProblemListener(ProblemListener listener) { listener_ = std::move(listener); }

    // Notices ("hive file\nkept as") about damaged hives kept aside since the last call; each is handed out once.
    QStringList takeDamageNotices();

    // How many times a hive file was parsed; repeated reads of an unchanged file parse nothing.
    quint64 hiveParses() const { return parses_; }
    // How many times a hive file was written; a change that leaves a hive as it was writes nothing.
    quint64 hiveWrites() const { return writes_; }

    // While one lives, changes are held in memory and each changed hive is written once, when the
    // last one ends (a start that stores many defaults writes the file once). Reads see the held
    // changes. A hive that another program rewrote meanwhile is read again and the held changes are
    // made on what it holds now.
    class DeferredWrites {
    public:
        explicit DeferredWrites(Registry& registry) : registry_(registry) { ++registry_.deferDepth_; }
        ~DeferredWrites()
        {
            if (--registry_.deferDepth_ == 0)
                registry_.writeHeld();
        }
        DeferredWrites(const DeferredWrites&) = delete;
        DeferredWrites& operator=(const DeferredWrites&) = delete;

    private:
        Registry& registry_;
    };

private:
    struct FileStamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1; // -1: no file
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    struct CachedHive {
        bool valid = false;
        FileStamp stamp;
        // Changed within the file system's time resolution of the read: the stamp alone cannot
        // tell a later change, so the next read compares the bytes.
        bool recent = true;
        QByteArray bytes;
        Hive hive;
        bool unreadableReported = false;
        bool unwritableReported = false;
        // Changes made while writes are deferred, in order: made again on a hive read afresh.
        std::vector<std::function<void(Hive&)>> held;

        // No file: an empty hive, known for sure.
        void startEmpty()
        {
            valid = true;
            stamp = {};
            recent = false;
            bytes.clear();
            hive = Hive{};
            unreadableReported = false;
            applyHeld();
        }
        void applyHeld()
        {
            for (const auto& change : held)
                change(hive);
        }
    };
    class Operation;

    Hive* load(RootKey root);
    Hive* setAside(RootKey root);
    bool save(RootKey root);
    // Writes the change made on the loaded hive now, or holds it while writes are deferred.
    bool commit(RootKey root, std::function<void(Hive&)> change);
    void writeHeld();
    void report(HiveProblem::Kind kind, RootKey root, const QString& detail);
    void deliverProblems();
    CachedHive& cached(RootKey root) { return cache_[static_cast<std::size_t>(root)]; }

    QString folder_;
    std::array<CachedHive, 3> cache_;
    QStringList damageNotices_;
    ProblemListener listener_;
    QList<HiveProblem> pending_;
    int operationDepth_ = 0;
    quint64 parses_ = 0;
    quint64 writes_ = 0;
    int deferDepth_ = 0;
};

} // namespace varen::platform
