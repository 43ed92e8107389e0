// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/siteaddress.h"

namespace varen::utilities {

QString completeAddress(const QString& typed)
{
    // Only web addresses reach the browser: any other text, "file:" and "javascript:" addresses
    // included, becomes the host part of an http address. The scheme's letters may be capitals.
    const QString text = typed.trimmed();
    if (text.isEmpty() || text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)
        || text.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return text;
    return QStringLiteral("http://") + text;
}

std::optional<QUrl> addressUrl(const QString& completed)
{
    if (completed.isEmpty())
        return std::nullopt;
    for (const QChar c : completed)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    QUrl url(completed, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace varen::utilities
