// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace varen::core {

// Whether a disabled widget takes the colour too, or keeps the style's disabled look.
enum class DisabledLook { Fixed, Style };

// Gives a widget a background colour of the program's own. Text in the desktop's colour that
// would not read on it (a dark theme's light text on a light colour) becomes black or white, and
// follows later backgrounds given this way; a text colour the program set itself is kept.
void setFixedBackground(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::Window,
                        DisabledLook disabled = DisabledLook::Fixed);

} // namespace varen::core
