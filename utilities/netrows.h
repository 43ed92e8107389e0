// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings.h"

#include <QString>

#include <array>

namespace varen::utilities {

// One row of the web-site launcher: its address and its check mark.
struct NetRow {
    QString address;
    bool checked = false;
    bool operator==(const NetRow&) const = default;
};

inline constexpr int netRowCount = 16;
using NetRows = std::array<NetRow, netRowCount>;

// The rows stored under the "NetOpen" key: "Net0" ... "Net15" hold the addresses, "Check0" ...
// "Check15" the check marks ("1" checked, "0" not). A row without an address is empty and
// unchecked; a check value other than "1" is read as unchecked.
NetRows readNetRows(const core::SettingsStore& settings);
void writeNetRows(core::SettingsStore& settings, const NetRows& rows);

} // namespace varen::utilities
