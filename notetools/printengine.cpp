// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/printengine.h"

#include "core/twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace varen::notetools {

namespace {

// Used only to wrap the text as the box shows it; the printout itself is drawn in printerFont.
QFont printBoxFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    return font;
}

QFont printerFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

// The fanfold paper has no standard size, so it gets a custom one of 8.5 by 12 inches; the A4
// after the switch covers a value outside the enum.
QPageSize pageSizeOf(Paper paper)
{
    switch (paper) {
    case Paper::Letter: return QPageSize(QPageSize::Letter);
    case Paper::Legal: return QPageSize(QPageSize::Legal);
    case Paper::A4: return QPageSize(QPageSize::A4);
    case Paper::Fanfold: return QPageSize(QSizeF(8.5, 12), QPageSize::Inch, QStringLiteral("Fanfold 8.5 x 12 in"));
    }
    return QPageSize(QPageSize::A4);
}

// The context here is the same one QT_TRANSLATE_NOOP marks the strings with, so the translations
// are found.
QString localized(const char* text) { return QCoreApplication::translate("varen::notetools::PrintEngine", text); }

// The default printer, or a PDF file the user names when there is none.
std::unique_ptr<QPrinter> choosePrinter(core::Environment& environment, QWidget* parent)
{
    if (auto printer = environment.printers.defaultPrinter())
        return printer;
    // Any answer but Yes means no printing, with no further message.
    if (environment.dialogs.message(
            parent,
            localized(QT_TRANSLATE_NOOP("varen::notetools::PrintEngine",
                                        "No hay ninguna impresora instalada.\n¿Desea guardar la impresión como archivo PDF?")),
            {}, core::MessageButtons::YesNo, core::MessageIcon::Question)
        != core::MessageAnswer::Yes)
        return nullptr;
    // The save dialog suggests varen.pdf in the home folder; cancelling it also means no printing.
    const std::optional<QString> path = environment.dialogs.saveFile(parent, {}, QStringLiteral("PDF|*.pdf"),
                                                                     QDir::home().filePath(QStringLiteral("varen.pdf")));
    if (!path)
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    // The suffix check ignores case: "notes.PDF" is kept as it is, "notes" becomes "notes.pdf".
    const bool named = QFileInfo(*path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
    printer->setOutputFileName(named ? *path : *path + QStringLiteral(".pdf"));
    return printer;
}

} // namespace

QStringList wrapLikePrintBox(const QString& text, int boxWidthTwips)
{
    const QFont font = printBoxFont();
    // The box width in twips becomes pixels, the unit the text layout wraps in.
    const qreal width = core::px(boxWidthTwips);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split(QStringLiteral("\r\n"))) {
        // An empty paragraph still gives exactly one empty line, so blank lines of the text keep
        // their place.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Each wrapped line is cut out of the paragraph by its start and length, so the text
            // is kept as it was.
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

bool printText(core::Environment& environment, QWidget* parent, const QString& text, int boxWidthTwips, Paper paper)
{
    // The pages are laid out before a printer is chosen.
    const std::vector<PrintedPage> pages = layOutPages(wrapLikePrintBox(text, boxWidthTwips), paper);
    std::unique_ptr<QPrinter> printer = choosePrinter(environment, parent);
    if (!printer)
        return false;
    printer->setPageSize(pageSizeOf(paper));
    printer->setDocName(QStringLiteral("Varen's Calendar"));
    QPainter painter;
    if (!painter.begin(printer.get())) {
        // The message names where the printing went: the printer's name, or the PDF file's path
        // with native separators.
        const QString where
            = printer->outputFileName().isEmpty() ? printer->printerName() : QDir::toNativeSeparators(printer->outputFileName());
        environment.dialogs.message(
            parent, localized(QT_TRANSLATE_NOOP("varen::notetools::PrintEngine", "No se pudo imprimir en %1.")).arg(where), {},
            core::MessageButtons::Ok, core::MessageIcon::Exclamation);
        return false;
    }
    // With 1440 twips to the inch, a 1200 dpi printer gives about 0.833 units a twip, so the
    // text's left edge at 1000 twips falls at about 833 units.
    const double unitsPerTwip = printer->resolution() / 1440.0;
    const auto at = [unitsPerTwip](int twips) { return twips * unitsPerTwip; };
    painter.setFont(printerFont());
    const QFontMetricsF metrics(painter.font(), printer.get());
    const qreal lineHeight = metrics.height();
    const int footerTwips = paperFormat(paper).footerTwips;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            printer->newPage();
        // Starting one line height down leaves the empty first line each page shows.
        qreal top = at(1) + lineHeight; // every page starts with an empty line
        for (const QString& line : pages[p].lines) {
            QCoreApplication::processEvents(); // timers and repaints go on during a long printout
            // drawText takes the baseline, so the ascent is added to the line's top.
            painter.drawText(QPointF(at(textLeftTwips), top + metrics.ascent()), line);
            top += lineHeight;
        }
        // The footer stands at the paper's fixed height, however many lines the page holds.
        painter.drawText(QPointF(at(footerLeftTwips), at(footerTwips) + metrics.ascent()), pages[p].footer);
    }
    if (!painter.end()) {
        environment.dialogs.message(
            parent, localized(QT_TRANSLATE_NOOP("varen::notetools::PrintEngine", "No se pudo terminar la impresión.")), {},
            core::MessageButtons::Ok, core::MessageIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace varen::notetools
