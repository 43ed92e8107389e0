// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktopregistrations.h"

#include "platform/hiveformat.h"

#include <QFileInfo>

namespace varen::platform {

QString hunspellDictionaryFolder()
{
    const QString folder = qEnvironmentVariable("VAREN_HUNSPELL_DIR");
    return folder.isEmpty() ? QStringLiteral("/usr/share/hunspell") : folder;
}

// An empty name is refused before any file check, because it would make the dictionary base path
// end in a slash followed by ".aff" and ".dic".
bool hunspellDictionaryInstalled(const QString& dictionary)
{
    const QString base = hunspellDictionaryFolder() + u'/' + dictionary;
    return !dictionary.isEmpty() && QFileInfo(base + QStringLiteral(".aff")).isFile()
        && QFileInfo(base + QStringLiteral(".dic")).isFile();
}

std::optional<QString> desktopRegistration(const QString& keyPath, const QString& dictionary)
{
    // Normalizing drops doubled and trailing backslashes, so "Word.Document\CurVer\" is answered
    // too; letter case is ignored in the comparison.
    const QString key = Hive::normalizedPath(keyPath);
    if (key.compare(u"Word.Document\\CurVer", Qt::CaseInsensitive) == 0)
        return hunspellDictionaryInstalled(dictionary) ? std::optional(QStringLiteral("Hunspell")) : std::nullopt;
    return std::nullopt;
}

} // namespace varen::platform
