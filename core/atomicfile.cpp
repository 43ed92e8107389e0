#include "core/atomicfile.h"

#include "platform/atomicwrite.h"

namespace varen::core {

WriteOutcome writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    WriteOutcome outcome;
    outcome.ok = platform::replaceFileContents(path, bytes, outcome.error);
    return outcome;
}

} // namespace varen::core
