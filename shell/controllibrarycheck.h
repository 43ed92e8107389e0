// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace varen::shell {

// The names of the control libraries missing from the system directory, in the checked order,
// as the start-up message lists them ("Comdlg32.ocx ", "Comctl32.ocx ").
QStringList missingControlLibraries(const QString& systemDir);

// The five-language start-up message for the missing libraries (lines joined by CR LF).
QString missingControlLibrariesMessage(const QStringList& missing);

} // namespace varen::shell
