// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::platform {

// What every write of the program returns. Readers return a reading of their own instead (the
// value, and why it could not be read), such as core::TextFileReading.
struct WriteOutcome {
    bool ok = false;
    QString error; // what went wrong, for the user, when not ok
};

} // namespace varen::platform
