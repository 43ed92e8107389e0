// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace varen::utilities {

// The programs this desktop may offer for each launcher, in order of preference.
enum class Launcher { Calculator, TextEditor, Terminal, SystemInformation, Hardware };
QStringList launcherCandidates(Launcher launcher);

// The first candidate found as an executable file in a folder of `pathVariable` (folders joined
// by ":", as in PATH), as an absolute path; the candidate order comes before the folder order.
// Empty folder entries are not the current folder here: a program is never taken from it.
// Empty when none is found.
QString findProgram(const QStringList& candidates, const QString& pathVariable);

// The program of a registered command line: the text up to and including its first "exe" (any
// letter case), so that arguments after the program's name are dropped; the whole text without one.
QString registeredProgram(const QString& command);

} // namespace varen::utilities
