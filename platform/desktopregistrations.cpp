// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktopregistrations.h"

#include "platform/hiveformat.h"

#include <QFileInfo>

#include <array>

namespace varen::platform {

QString hunspellDictionaryFolder()
{
    const QString folder = qEnvironmentVariable("VAREN_HUNSPELL_DIR");
    return folder.isEmpty() ? QStringLiteral("/usr/share/hunspell") : folder;
}

QString hunspellDictionaryName(int language)
{
    static const std::array<const char*, 5> names{"es_ES", "en_US", "fr_FR", "it_IT", "pt_PT"};
    return language >= 0 && language < static_cast<int>(names.size()) ? QString::fromLatin1(names[language]) : QString();
}

bool hunspellDictionaryInstalled(int language)
{
    const QString name = hunspellDictionaryName(language);
    const QString base = hunspellDictionaryFolder() + u'/' + name;
    return !name.isEmpty() && QFileInfo(base + QStringLiteral(".aff")).isFile()
        && QFileInfo(base + QStringLiteral(".dic")).isFile();
}

std::optional<QString> desktopRegistration(const QString& keyPath, int language)
{
    const QString key = Hive::normalizedPath(keyPath);
    if (key.compare(u"Word.Document\\CurVer", Qt::CaseInsensitive) == 0)
        return hunspellDictionaryInstalled(language) ? std::optional(QStringLiteral("Hunspell")) : std::nullopt;
    return std::nullopt;
}

} // namespace varen::platform
