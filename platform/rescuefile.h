// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace varen::platform {

// A folder for the user alone in the shared temporary folder: <temp>/varen-<uid>, mode 0700,
// owned by the user and no link. Empty when no such folder can be had (another user's folder or
// a link in its place is never used).
QString privateTemporaryFolder();

// Writes a new file of the user's own, mode 0600, named `name` in `folder` (or "name-2", "-3" …
// when the name is taken): never through a link, never over a file that is there. The path
// written, or an empty text when nothing could be written.
QString writeNewPrivateFile(const QString& folder, const QString& name, const QByteArray& bytes);

} // namespace varen::platform
