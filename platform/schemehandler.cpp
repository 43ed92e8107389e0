// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/schemehandler.h"

#include <QProcess>

namespace varen::platform {

bool desktopHandlesScheme(const QString& scheme)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
    // xdg-mime missing or not started within 3 s means the answer cannot be told, so opening is
    // tried.
    if (!query.waitForStarted(3000))
        return true;
    // A query still running after 3 s is killed and given a second to end before the QProcess goes
    // away.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace varen::platform
