// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/abouttexts.h"

#include "core/languagetable.h"

namespace varen::i18n {

namespace {

// The program's version is 2.0, revision 2; the window shows the major and minor numbers only.
constexpr int versionMajor = 2;
constexpr int versionMinor = 0;

bool known(int language) { return language >= 0 && language < core::languageCount; }

} // namespace

QString aboutCaption(int language)
{
    if (!known(language))
        return QStringLiteral("Varen's Author");
    return language == 0 ? QStringLiteral("Acerca de Varen's Calendar") : QStringLiteral("About Varen's Calendar");
}

QString aboutVersion(int language)
{
    if (!known(language))
        return QStringLiteral("Version 2.0.2");
    return (language == 0 ? QStringLiteral("Versión ") : QStringLiteral("Version ")) + QString::number(versionMajor) + u'.'
        + QString::number(versionMinor);
}

} // namespace varen::i18n
