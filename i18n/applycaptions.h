// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/language.h"

class QWidget;

namespace varen::i18n {

// Puts every fixed text of the main window into the language: the month list (refilled, the
// same month selected again, or January when none was, which redraws the grid), menu captions,
// tooltips, weekday headers, the hint and the tabs. Controls are found by their names.
void applyCaptions(QWidget* mainWindow, Language language, bool alwaysOnTop);

} // namespace varen::i18n
