#include "platform/registry.h"

#include "platform/privatefolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace varen::platform {

namespace {

QString fileNameOf(RootKey root)
{
    switch (root) {
    case RootKey::ClassesRoot: return QStringLiteral("HKCR.reg");
    case RootKey::CurrentUser: return QStringLiteral("HKCU.reg");
    case RootKey::LocalMachine: return QStringLiteral("HKLM.reg");
    }
    return {};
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

Registry::Registry(QString folder) : folder_(std::move(folder)) {}

QString Registry::hiveFile(RootKey root) const { return QDir(folder_).filePath(fileNameOf(root)); }

std::optional<Hive> Registry::load(RootKey root)
{
    const QString path = hiveFile(root);
    QFile file(path);
    if (!file.exists())
        return Hive{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    file.close();
    if (auto hive = parseHive(text, rootKeyName(root)))
        return hive;

    const QString keptAs = path + QStringLiteral(".damaged-")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (!QFile::rename(path, keptAs))
        return std::nullopt;
    damageNotices_ << QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(keptAs));
    return Hive{};
}

bool Registry::save(RootKey root, const Hive& hive)
{
    if (!ensurePrivateFolder(folder_))
        return false;
    QSaveFile file(hiveFile(root));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(formatHive(hive, rootKeyName(root)));
    return file.commit();
}

bool Registry::keyExists(RootKey root, const QString& keyPath)
{
    const auto hive = load(root);
    return hive && hive->hasKey(keyPath);
}

std::optional<RegistryValue> Registry::queryValue(RootKey root, const QString& keyPath, const QString& name)
{
    const auto hive = load(root);
    if (!hive)
        return std::nullopt;
    const RegistryValue* value = hive->value(keyPath, name);
    return value ? std::optional(*value) : std::nullopt;
}

bool Registry::createKey(RootKey root, const QString& keyPath)
{
    auto hive = load(root);
    if (!hive)
        return false;
    if (hive->hasKey(keyPath))
        return true;
    hive->createKey(keyPath);
    return save(root, *hive);
}

bool Registry::setValue(RootKey root, const QString& keyPath, const QString& name, RegistryValue value)
{
    auto hive = load(root);
    if (!hive)
        return false;
    hive->setValue(keyPath, name, std::move(value));
    return save(root, *hive);
}

bool Registry::deleteValue(RootKey root, const QString& keyPath, const QString& name)
{
    auto hive = load(root);
    return hive && hive->removeValue(keyPath, name) && save(root, *hive);
}

bool Registry::deleteKey(RootKey root, const QString& keyPath)
{
    auto hive = load(root);
    if (!hive || Hive::normalizedPath(keyPath).isEmpty() || hive->hasSubkeys(keyPath))
        return false;
    return hive->removeKey(keyPath) && save(root, *hive);
}

QStringList Registry::takeDamageNotices() { return std::exchange(damageNotices_, {}); }

} // namespace varen::platform
