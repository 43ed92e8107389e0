// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/printers.h"

namespace varen::platform {

// The printers of this desktop's print system (CUPS on Linux).
class SystemPrinters final : public Printers {
public:
    std::unique_ptr<QPrinter> defaultPrinter() override;
};

} // namespace varen::platform
