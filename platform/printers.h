// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QPrinter;

namespace varen::platform {

// Where printouts go; tests hand the windows PDF files instead of a printer.
class Printers {
public:
    virtual ~Printers() = default;
    // The desktop's default printer; nothing when there is none.
    virtual std::unique_ptr<QPrinter> defaultPrinter() = 0;
};

} // namespace varen::platform
