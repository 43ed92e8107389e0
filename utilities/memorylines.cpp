// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/memorylines.h"

#include <QCoreApplication>

namespace varen::utilities {

namespace {

// One translation context serves the three prefixes and the "Total" text.
const char* const context = "varen::utilities::MemoryLines";

QString prefixOf(MemoryKind kind)
{
    switch (kind) {
    case MemoryKind::Physical: return QCoreApplication::translate(context, "Memoria Fisica Usada (RAM) : ");
    case MemoryKind::Virtual: return QCoreApplication::translate(context, "Memoria Virtual Usada : ");
    case MemoryKind::PageFile: return QCoreApplication::translate(context, "Archivo de Paginacion Usado : ");
    }
    // Reached only for a value outside the three kinds, which gets an empty prefix.
    return {};
}

MemoryLine lineOf(MemoryKind kind, quint64 total, quint64 used, const QLocale& locale)
{
    QLocale decimals(locale);
    // Figures go without group separators but with the locale's decimal mark.
    decimals.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto twoDecimals = [&](double value) { return decimals.toString(value, 'f', 2); };
    // A total of zero gives a share of 0 rather than a division by zero.
    const double share = total == 0 ? 0.0 : 100.0 * static_cast<double>(used) / static_cast<double>(total);
    const QString megabytes = QStringLiteral(" MB   ");
    // Megabytes here are 10^6 bytes: used 3500000000 of 8000000000 reads "3500.00 MB   43.75%
    // Total => 8000.00 MB   " in an English locale.
    return {used, total,
            prefixOf(kind) + twoDecimals(static_cast<double>(used) / 1e6) + megabytes + twoDecimals(share) + u'%'
                + QCoreApplication::translate(context, "   Total => ") + twoDecimals(static_cast<double>(total) / 1e6)
                + megabytes};
}

} // namespace

std::array<MemoryLine, 3> memoryLines(const platform::MemoryFigures& figures, const QLocale& locale)
{
    // Available is clamped to the total, so used never wraps below zero: available above total
    // gives 0.
    const auto usedOf = [](quint64 total, quint64 available) { return total - std::min(available, total); };
    // More may be committed than the limit allows: the line then says how much, past 100 %.
    const quint64 usedVirtual = std::max(figures.committedVirtual, usedOf(figures.totalVirtual, figures.availableVirtual));
    return {
        lineOf(MemoryKind::Physical, figures.totalPhysical, usedOf(figures.totalPhysical, figures.availablePhysical), locale),
        lineOf(MemoryKind::Virtual, figures.totalVirtual, usedVirtual, locale),
        lineOf(MemoryKind::PageFile, figures.totalPageFile, usedOf(figures.totalPageFile, figures.availablePageFile), locale)};
}

} // namespace varen::utilities
