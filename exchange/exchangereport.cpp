// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/exchangereport.h"

#include <QCoreApplication>

namespace varen::exchange {

// Builds the lines in a fixed order: every changed item, then every skipped item, then the count.
// A failed report gives its error alone, with no count line.
QStringList reportLines(const ExchangeReport& report)
{
    if (!report.ok)
        return {report.error};
    QStringList lines;
    for (const QString& line : report.changed)
        lines << QCoreApplication::translate("varen::exchange::ExchangeReport", "Cambiado: %1").arg(line);
    for (const QString& line : report.skipped)
        lines << QCoreApplication::translate("varen::exchange::ExchangeReport", "Omitido: %1").arg(line);
    lines << QCoreApplication::translate("varen::exchange::ExchangeReport", "Hecho: %1").arg(report.count);
    return lines;
}

} // namespace varen::exchange
