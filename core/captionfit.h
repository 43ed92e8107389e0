// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

namespace varen::core {

// Sets a one-line label's type size down from the one it was given, as far as its text needs to
// fit its width (never below 6 points), or back up when a shorter text follows: a caption whose
// width the window fixes shows whole in every language.
void fitCaption(QLabel* label);

} // namespace varen::core
