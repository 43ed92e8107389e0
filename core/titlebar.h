// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::core {

// The width a window needs for the window manager to show its title whole: the title in the
// title bar's bold font, beside the window's icon and three buttons (each a square of the bar's
// height) and one more square for the bar's margins. A fixed window narrower than this, or a box
// as narrow as its text, would show its title cut ("Vare… ntion").
int titleBarWidth(const QString& title);

} // namespace varen::core
