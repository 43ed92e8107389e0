// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace varen::core {

// Window geometry is given in twips: 15 twips to a logical pixel.
constexpr int px(int twips) { return twips / 15; }

} // namespace varen::core
