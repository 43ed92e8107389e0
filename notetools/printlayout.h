// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace varen::notetools {

// The four paper sizes a printout can take.
enum class Paper { Letter = 1, Legal = 2, A4 = 3, Fanfold = 4 };

struct PaperFormat {
    Paper paper;
    const char* label; // as the paper window shows it
    int linesPerPage;  // counting the two empty lines a print text starts with on the first page
    int footerTwips;   // from the top of the printable area
};
const PaperFormat& paperFormat(Paper paper);
std::optional<Paper> paperFromChoice(int choice); // 1 to 4

// Where text lines and footers stand, in twips of the printable area.
constexpr int textLeftTwips = 1000;
constexpr int footerLeftTwips = 5000;
constexpr int longestPrintedLine = 136;

struct PrintedPage {
    QStringList lines; // below the page's empty first line, each cut to the longest printed line
    QString footer;    // "Page n / m"
};

// The pages of a print text laid out in `shownLines` (the lines as the print box wraps them, the
// first two being the empty lines every print text starts with, which are not printed). A page
// is full at the line whose index is a multiple of the lines per page, so the first page holds
// one line fewer than the others.
std::vector<PrintedPage> layOutPages(const QStringList& shownLines, Paper paper);

} // namespace varen::notetools

namespace varen::notetools {

// The day's agenda as it is printed: a title line with the date caption, an empty line, then one
// line a slot ("06:00 : text", "  :30 : text" ...), each ending in a line break.
QString agendaPrintText(const QString& dateCaption, const QStringList& slotTexts);

} // namespace varen::notetools
