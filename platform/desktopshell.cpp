// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktopshell.h"

#include "platform/schemehandler.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace varen::platform {

bool DesktopShell::open(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isAbsolute() || !file.exists())
        return false;
    if (file.isFile() && file.isExecutable())
        return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool DesktopShell::start(const QString& program, const QStringList& arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments, QDir::homePath());
}

bool DesktopShell::openAddress(const QUrl& address)
{
    if (!address.isValid())
        return false;
    // A browser is always found (xdg-open falls back on the known ones); a mail program only when
    // the desktop names one.
    if (address.scheme() == QStringLiteral("mailto") && !desktopHandlesScheme(address.scheme()))
        return false;
    return QDesktopServices::openUrl(address);
}

} // namespace varen::platform
