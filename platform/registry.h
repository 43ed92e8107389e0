#pragma once

#include "platform/hiveformat.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace varen::platform {

enum class RootKey { ClassesRoot, CurrentUser, LocalMachine };

QString rootKeyName(RootKey root); // "HKEY_CURRENT_USER" ...

// The settings store that stands in for the registry: one hive file per root key in a folder
// (HKCR.reg, HKCU.reg, HKLM.reg), read on every call and rewritten atomically on every change, so
// the organiser and the uninstaller always see what the other one stored.
//
// A hive file that cannot be read as a hive is never overwritten: it is renamed aside, a notice
// is queued for the user, and a fresh hive is started. If it cannot be moved aside, writes to that
// hive fail instead.
class Registry {
public:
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

    // Notices about damaged hives kept aside since the last call; each is handed out once.
    QStringList takeDamageNotices();

private:
    std::optional<Hive> load(RootKey root);
    bool save(RootKey root, const Hive& hive);

    QString folder_;
    QStringList damageNotices_;
};

} // namespace varen::platform
