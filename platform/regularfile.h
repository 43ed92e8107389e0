// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

namespace varen::platform {

// Opens a file for reading only when it is a regular file (after links are followed), without
// ever waiting: a named pipe, a socket or a device (a link to /dev/zero) in a data folder is data
// of no one's, and opening or reading one could block or never end. Empty when `file` is open;
// else why not, for the user; `notData`, when given, tells a pipe, a socket or a device (no one's
// data, to be left out) from a file that could not be opened (a failure).
QString openRegularFile(QFile& file, const QString& path, bool* notData = nullptr);

} // namespace varen::platform
