// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace varen::platform {

// Returns after the given time while the event loop keeps running: timers, clicks and repaints
// of every window are handled inside the wait, so a caller must not hold half-updated state
// across it. No busy loop.
void waitMilliseconds(int milliseconds);

} // namespace varen::platform
