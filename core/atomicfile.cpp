// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/atomicfile.h"

#include "platform/atomicwrite.h"

namespace varen::core {

WriteOutcome writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // The replacement's outcome, including why it failed, goes back to the caller unchanged.
    return platform::replaceFileContents(path, bytes);
}

} // namespace varen::core
