// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace varen::platform {

// The two control libraries the organiser checks for in the system directory. Here the toolbar,
// status bar, tab strip and common dialogs come from the Qt Widgets library, so a system directory
// set up for the first time receives "comdlg32.ocx" and "comctl32.ocx" as symbolic links to it;
// a link whose library has gone (or a removed link) fails the check.
QStringList controlLibraryNames(); // "comdlg32.ocx", "comctl32.ocx", in the order they are checked

// Creates the system directory with both links when the folder does not exist yet. In an existing
// system directory only links made on another machine (to a Widgets library this machine keeps
// elsewhere: the data root was copied) are made again; the rest is left as the user left it.
// Returns false when it could not be set up.
bool installControlLibraries(const QString& systemDir);

QString widgetsLibraryPath();

} // namespace varen::platform
