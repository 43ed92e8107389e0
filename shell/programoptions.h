// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/language.h"

#include <QString>
#include <QStringList>

namespace varen::shell {

// What the program was asked for on its command line, besides the exchange requests (--backup,
// --export-ical ...), which the exchange folder answers. Qt's own options (-platform ...) are
// taken out by the application before the rest is read.
struct ProgramOptions {
    enum class Request { Organiser, Help, Version, Unknown };
    Request request = Request::Organiser;
    bool quitWhenShown = false; // quit once the first window is painted, for measuring the start
    QString unknown;            // the first argument that means nothing to the program
    QStringList files;          // calendars and contacts to import, as given (no leading dash)
};

// The arguments with the program's name first.
ProgramOptions readProgramOptions(const QStringList& arguments);
// Whether the arguments ask only for the help or the version, which need no display.
bool asksForHelpOrVersion(const QStringList& arguments);
// The arguments without the options Qt's application takes for itself (-platform NAME,
// -display NAME, -reverse ...), so that an unknown option is known before any display is needed.
QStringList withoutToolkitOptions(const QStringList& arguments);

QString helpText(i18n::Language language, const QString& defaultRoot);
QString versionText(i18n::Language language);
QString unknownOptionText(i18n::Language language, const QString& option);

} // namespace varen::shell
