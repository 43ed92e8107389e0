// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/autostart.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace varen::platform {

// An unset or empty XDG_CONFIG_HOME falls back to ~/.config, as the XDG base directory rule does.
QString autostartEntryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(config).filePath(QStringLiteral("autostart/varen.desktop"));
}

namespace {
const QString rootLinePrefix = QStringLiteral("X-Varen-Root=");
}

// The root is cleaned so that "/data/" and "/data" give the same line and later compare equal.
QString autostartRootLine(const QString& root) { return rootLinePrefix + QDir::cleanPath(root); }

bool autostartEntryIsFor(const QString& root)
{
    // False when there is no entry, and also when the entry names no root.
    const std::optional<QString> named = autostartEntryRoot();
    return named && !named->isEmpty() && QDir::cleanPath(*named) == QDir::cleanPath(root);
}

// Nothing when the entry can't be opened as a regular file. Only its first 64 KiB are read, and
// the first trimmed line with the prefix wins.
std::optional<QString> autostartEntryRoot()
{
    QFile entry;
    if (!openRegularFile(entry, autostartEntryPath()).isEmpty())
        return std::nullopt;
    for (const QString& line : QString::fromUtf8(entry.read(64 * 1024)).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(rootLinePrefix))
            return trimmed.mid(rootLinePrefix.size());
    }
    return QString();
}

// True when there is no entry; false when the entry belongs to another root or names none, or when
// removing it fails.
bool removeAutostartEntry(const QString& root)
{
    QFile entry(autostartEntryPath());
    if (!entry.exists())
        return true;
    return autostartEntryIsFor(root) ? entry.remove() : false;
}

} // namespace varen::platform
