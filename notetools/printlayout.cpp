// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/printlayout.h"

#include <array>

namespace varen::notetools {

namespace {

// The order follows the enum's values 1 to 4, as paperFormat indexes by the value less one.
const std::array<PaperFormat, 4> formats{{
    {Paper::Letter, "Carta - Letter (216*279)", 50, 13500},
    {Paper::Legal, "Oficio - Legal (216*356)", 66, 17800},
    {Paper::A4, "A-4 (210*297)", 54, 14700},
    {Paper::Fanfold, "Continuo (220*300)", 58, 15500},
}};

QString footer(int page, int pages) { return QStringLiteral("Page %1 / %2").arg(page).arg(pages); }

} // namespace

// For example Letter, value 1, reads formats[0].
const PaperFormat& paperFormat(Paper paper) { return formats[static_cast<std::size_t>(paper) - 1]; }

std::optional<Paper> paperFromChoice(int choice)
{
    // Any choice outside 1 to 4 gives no paper.
    if (choice < 1 || choice > 4)
        return std::nullopt;
    return static_cast<Paper>(choice);
}

std::vector<PrintedPage> layOutPages(const QStringList& shownLines, Paper paper)
{
    const int perPage = paperFormat(paper).linesPerPage;
    const int count = static_cast<int>(shownLines.size());
    std::vector<PrintedPage> laidOut(1);
    // Index 2 is the first printed line. With Letter's 50 lines a page, the first page takes
    // indices 2 to 50, 49 lines, and the second 51 to 100; the last index never opens a page, so
    // no empty page follows, and two lines or fewer give one empty page.
    for (int i = 2; i <= count - 1; ++i) {
        // Each line is cut to at most 136 characters.
        laidOut.back().lines << shownLines[i].left(longestPrintedLine);
        if (i == static_cast<int>(laidOut.size()) * perPage && i != count - 1)
            laidOut.emplace_back();
    }
    // The total is the pages printed: counting by division would promise a page more than is
    // printed when the text ends on a page's last line.
    const int pages = static_cast<int>(laidOut.size());
    for (int p = 0; p < pages; ++p)
        laidOut[static_cast<std::size_t>(p)].footer = footer(p + 1, pages);
    return laidOut;
}

} // namespace varen::notetools

#include "calendar/agendafile.h"

namespace varen::notetools {

QString agendaPrintText(const QString& dateCaption, const QStringList& slotTexts)
{
    QString text = QStringLiteral("****** ") + dateCaption + QStringLiteral(" ******\r\n\r\n");
    for (int slot = 0; slot < calendar::agendaSlotCount; ++slot)
        text += calendar::agendaSlotLabel(slot) + QStringLiteral(" : ") + slotTexts.value(slot) + QStringLiteral("\r\n");
    return text;
}

} // namespace varen::notetools
