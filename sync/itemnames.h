// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::sync {

// An item of the calendar as the user knows it, for reports and the server's versions kept here:
// "16/12/2026 a las 09:30", "la nota del 16/12/2026" ... from the sync's name for it
// ("agenda/20261216/0930", "note/20261216"); another program's item by its name on the server.
QString shownName(const QString& key);

} // namespace varen::sync
