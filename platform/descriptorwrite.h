// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace varen::platform {

// Writes every byte to an open file descriptor, going on after interruptions and short writes.
// False when the system refused, with its error code in `failure` (ENOSPC when it wrote nothing).
bool writeAll(int fd, const QByteArray& bytes, int& failure);

// A system error code as the user reads it.
QString systemError(int code);

} // namespace varen::platform
