// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controllibrarycheck.h"

#include "core/filehelpers.h"
#include "platform/controllibraries.h"

namespace varen::shell {

using namespace core;

QStringList missingControlLibraries(const QString& systemDir)
{
    QStringList missing;
    // `systemDir` is joined directly to each name, so it must already end with a separator.
    for (const QString& name : platform::controlLibraryNames()) {
        if (!fileExists(systemDir + name)) {
            QString shown = name;
            // Only the first character is raised: "comdlg32.ocx" becomes "Comdlg32.ocx".
            shown[0] = shown[0].toUpper();
            // The trailing space is kept in each listed name, as the message shows it.
            missing << shown + u' ';
        }
    }
    return missing;
}

QString missingControlLibrariesMessage(const QStringList& missing)
{
    // Its fixed wording in the five languages, one language a line.
    QStringList lines{
        QStringLiteral("Usted debe poseer los siguientes Archivos "), QStringLiteral("You should have the following Files "),
        QStringLiteral("Vous devriez avoir les Dossiers suivants "),  QStringLiteral("Lei possederebbe i Archivi seguenti "),
        QStringLiteral("Você deveria possuir os Arquivos seguintes"), QString(),
    };
    // The empty line before this gives one blank line between the wording and the names, one name
    // per line.
    lines << missing;
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace varen::shell
