// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/makerlinks.h"

#include <QUrlQuery>

namespace varen::utilities {

// Both macros must be string literals, as QStringLiteral takes them when the program is built.
MakerLinks builtMakerLinks() { return {QStringLiteral(VAREN_MAKER_WEB), QStringLiteral(VAREN_MAKER_MAIL)}; }

QUrl makerMailUrl(const QString& mailAddress, const QString& mailCommand)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Spaces around the address are dropped before it becomes the path of the mailto address.
    url.setPath(mailAddress.trimmed());
    // The test is case-sensitive: a command containing "msimn" in lower case gets no subject.
    if (!mailCommand.isEmpty() && mailCommand.contains(QStringLiteral("MSIMN"))) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Varen's Calendar"));
        url.setQuery(query);
    }
    return url;
}

} // namespace varen::utilities
