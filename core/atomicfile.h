// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/outcome.h"

#include <QByteArray>
#include <QString>

namespace varen::core {

using platform::WriteOutcome;

// Writes a whole file through a temporary file in the same folder that is flushed to the disk and
// then renamed over the target (platform::replaceFileContents): a crash or a full disk never leaves
// a half-written file, and a failed write leaves the old file whole and says why. The temporary
// name never ends in ".dat", so data listings never see it.
WriteOutcome writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace varen::core
