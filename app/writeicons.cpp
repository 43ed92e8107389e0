// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the organiser's icon as PNG files of the sizes an icon theme asks for, at build time, so
// that the installed icon is the one the program draws for its windows.
#include "shell/appicon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: writeicons FOLDER NAME\n");
        return 2;
    }
    const QIcon icon = varen::shell::applicationIcon();
    for (const int size : {48, 128}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size);
        const QString file = folder + QStringLiteral("/%1.png").arg(arguments[2]);
        if (!QDir().mkpath(folder) || !icon.pixmap(size).save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
