// SPDX-License-Identifier: GPL-3.0-or-later
#include "temproot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varen::test {

// Both the old value and whether it was set are taken before it is overwritten, so the destructor
// can tell an unset variable from an empty one.
TempRoot::TempRoot() : previous_(qgetenv("VAREN_ROOT")), hadPrevious_(qEnvironmentVariableIsSet("VAREN_ROOT"))
{
    qputenv("VAREN_ROOT", dir_.path().toLocal8Bit());
}

TempRoot::~TempRoot()
{
    if (hadPrevious_)
        qputenv("VAREN_ROOT", previous_);
    else
        qunsetenv("VAREN_ROOT");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // If the folder or file cannot be made, nothing is written and nothing is reported.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace varen::test
