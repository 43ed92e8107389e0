#include "utilities/siteaddress.h"

#include <QRegularExpression>

namespace varen::utilities {

namespace {

// A scheme is a letter followed by letters, digits, "+", "-" or "."; then a colon. A host name
// with a port ("example.org:80", "localhost:8080") looks the same, so a name with a dot, or one
// followed by digits, is a scheme only when "//" comes after the colon.
bool hasScheme(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const auto match = scheme.match(text);
    if (!match.hasMatch())
        return false;
    const QString rest = match.captured(2);
    if (rest.startsWith(QStringLiteral("//")))
        return true;
    return !match.captured(1).contains(u'.') && !(rest.size() > 0 && rest[0].isDigit());
}

} // namespace

QString completeAddress(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty() || hasScheme(text))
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
