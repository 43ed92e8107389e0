// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/programchoice.h"

#include <QDir>
#include <QFileInfo>

namespace varen::utilities {

QStringList launcherCandidates(Launcher launcher)
{
    switch (launcher) {
    case Launcher::Calculator:
        return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
                QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
    case Launcher::TextEditor:
        return {
            QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kate"), QStringLiteral("kwrite"),
            QStringLiteral("mousepad"),          QStringLiteral("pluma"), QStringLiteral("xed"),  QStringLiteral("featherpad"),
            QStringLiteral("leafpad"),           QStringLiteral("xedit")};
    case Launcher::Terminal:
        return {QStringLiteral("x-terminal-emulator"),
                QStringLiteral("gnome-terminal"),
                QStringLiteral("konsole"),
                QStringLiteral("xfce4-terminal"),
                QStringLiteral("mate-terminal"),
                QStringLiteral("lxterminal"),
                QStringLiteral("xterm")};
    case Launcher::SystemInformation: return {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter")};
    case Launcher::Hardware: return {QStringLiteral("lshw-gtk")};
    }
    // Reached only for a value outside the enumerators, such as a cast integer. The empty list
    // makes findProgram return empty.
    return {};
}

QString findProgram(const QStringList& candidates, const QString& pathVariable)
{
    // SkipEmptyParts drops the empty entry in "/usr/bin::/bin", so it never stands for the current
    // folder.
    const QStringList folders = pathVariable.split(u':', Qt::SkipEmptyParts);
    for (const QString& name : candidates) {
        // A name holding "/" would be read as a path rather than looked up in the folders, so it
        // is skipped, as an empty name is.
        if (name.isEmpty() || name.contains(u'/'))
            continue;
        for (const QString& folder : folders) {
            // Relative entries such as "bin" or "." are skipped too, so nothing is resolved
            // against the current folder.
            if (!QDir::isAbsolutePath(folder))
                continue;
            const QFileInfo file(QDir(folder).filePath(name));
            // isFile() rules out a folder that carries the execute permission and has the
            // candidate's name.
            if (file.isFile() && file.isExecutable())
                return file.absoluteFilePath();
        }
    }
    return {};
}

QString registeredProgram(const QString& command)
{
    // "C:\Prog\app.exe /s" has "exe" at index 12, so left(15) gives "C:\Prog\app.exe". The first
    // "exe" in the text decides.
    const auto exe = command.indexOf(QStringLiteral("exe"), 0, Qt::CaseInsensitive);
    return exe >= 0 ? command.left(exe + 3) : command;
}

} // namespace varen::utilities
