// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace varen::core {

// Sets a one-line label's type size down from the one it was given, as far as its text needs to
// fit its width and height (never below 6 points), or back up when a shorter text follows: a caption whose
// width the window fixes shows whole in every language.
void fitCaption(QLabel* label);

// The same for a button and a list whose size the window fixes, whatever the desktop's type size:
// the caption, or each of the list's texts, shows whole in the room the style leaves for it.
void fitCaption(QPushButton* button);
void fitTexts(QComboBox* list);

} // namespace varen::core
