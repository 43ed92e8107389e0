// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/systemprinters.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace varen::platform {

std::unique_ptr<QPrinter> SystemPrinters::defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A null info means the print system names no default printer, and the caller gets null.
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace varen::platform
