// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "notetools/printlayout.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace varen::notetools {

// The width of the box a printout is laid out in: the main window's, and the notebook's.
constexpr int mainPrintBoxTwips = 9500;
constexpr int contactsPrintBoxTwips = 9800;

// The lines of a text (file line breaks) as a multi-line box of the given width shows it in
// Arial 9.75: each paragraph wrapped at spaces, a word wider than the box broken inside.
QStringList wrapLikePrintBox(const QString& text, int boxWidthTwips);

// Prints a print text (its first two lines empty) on the default printer in Arial 10, or, when
// there is none and the user agrees, into a PDF file. False when nothing was printed; the user
// was told why, unless he chose not to print.
bool printText(core::Environment& environment, QWidget* parent, const QString& printText, int boxWidthTwips, Paper paper);

} // namespace varen::notetools
