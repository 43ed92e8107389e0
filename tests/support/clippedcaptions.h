// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace varen::test {

// Lists every caption of the window that does not fit the control that shows it, in the fonts
// the window has now: a label's text (each line, or the wrapped lines' height), a button's, a
// check box's or a radio button's. Each line names the control, its text and by how much.
QStringList clippedCaptions(QWidget* window);

} // namespace varen::test
