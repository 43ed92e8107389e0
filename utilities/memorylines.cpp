#include "utilities/memorylines.h"

#include <QCoreApplication>

namespace varen::utilities {

namespace {

const char* const context = "varen::utilities::MemoryLines";

QString prefixOf(MemoryKind kind)
{
    switch (kind) {
    case MemoryKind::Physical: return QCoreApplication::translate(context, "Memoria Fisica Usada (RAM) : ");
    case MemoryKind::Virtual: return QCoreApplication::translate(context, "Memoria Virtual Usada : ");
    case MemoryKind::PageFile: return QCoreApplication::translate(context, "Archivo de Paginacion Usado : ");
    }
    return {};
}

MemoryLine lineOf(MemoryKind kind, quint64 total, quint64 available, const QLocale& locale)
{
    QLocale decimals(locale);
    decimals.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto twoDecimals = [&](double value) { return decimals.toString(value, 'f', 2); };
    const quint64 used = total - std::min(available, total);
    const double share = total == 0 ? 0.0 : 100.0 * static_cast<double>(used) / static_cast<double>(total);
    const QString megabytes = QStringLiteral(" MB   ");
    return {used, total,
            prefixOf(kind) + twoDecimals(static_cast<double>(used) / 1e6) + megabytes + twoDecimals(share) + u'%'
                + QCoreApplication::translate(context, "   Total => ") + twoDecimals(static_cast<double>(total) / 1e6)
                + megabytes};
}

} // namespace

std::array<MemoryLine, 3> memoryLines(const platform::MemoryFigures& figures, const QLocale& locale)
{
    return {lineOf(MemoryKind::Physical, figures.totalPhysical, figures.availablePhysical, locale),
            lineOf(MemoryKind::Virtual, figures.totalVirtual, figures.availableVirtual, locale),
            lineOf(MemoryKind::PageFile, figures.totalPageFile, figures.availablePageFile, locale)};
}

} // namespace varen::utilities
