#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace varen::platform {

QString autostartEntryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(config).filePath(QStringLiteral("autostart/varen.desktop"));
}

QString autostartRootLine(const QString& root) { return QStringLiteral("X-Varen-Root=") + QDir::cleanPath(root); }

bool autostartEntryIsFor(const QString& root)
{
    QFile entry(autostartEntryPath());
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    const QString ours = autostartRootLine(root);
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.trimmed() == ours; });
}

bool removeAutostartEntry(const QString& root)
{
    QFile entry(autostartEntryPath());
    if (!entry.exists())
        return true;
    return autostartEntryIsFor(root) ? entry.remove() : false;
}

} // namespace varen::platform
