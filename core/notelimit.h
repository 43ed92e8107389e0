// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace varen::core {

// A note holds at most 28000 characters as stored, a line break counting two: the note box and
// the boxes that borrow it refuse more, and the note file is cut there.
inline constexpr int noteCharacterLimit = 28000;

} // namespace varen::core
