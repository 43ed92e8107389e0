#include "platform/desktopregistrations.h"

#include "platform/hiveformat.h"

#include <QDir>

namespace varen::platform {

QString hunspellDictionaryFolder()
{
    const QString folder = qEnvironmentVariable("VAREN_HUNSPELL_DIR");
    return folder.isEmpty() ? QStringLiteral("/usr/share/hunspell") : folder;
}

std::optional<QString> desktopRegistration(const QString& keyPath)
{
    const QString key = Hive::normalizedPath(keyPath);
    if (key.compare(u"Word.Document\\CurVer", Qt::CaseInsensitive) == 0) {
        const bool haveDictionary = !QDir(hunspellDictionaryFolder()).entryList({QStringLiteral("*.dic")}, QDir::Files).isEmpty();
        return haveDictionary ? std::optional(QStringLiteral("Hunspell")) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace varen::platform
