// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace varen::platform {

// Opening things as if the user had double-clicked them; tests record what would open.
class Shell {
public:
    virtual ~Shell() = default;
    // A program file is started as a program (never through a shell); any other file opens in the
    // desktop's application for it. False when nothing could be opened.
    virtual bool open(const QString& path) = 0;
    // A web or mail address, in the desktop's browser or mail program.
    virtual bool openAddress(const QUrl& address) = 0;
    // A program with its arguments, each one argument of its own: nothing passes through a shell.
    // It starts in the user's home folder, as a program started from the desktop's menu does.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
};

} // namespace varen::platform
