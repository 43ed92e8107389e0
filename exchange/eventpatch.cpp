// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/contentlines.h"
#include "exchange/icalendar.h"

namespace varen::exchange {

std::optional<QByteArray> withEventSummary(const QByteArray& ics, const QString& summary)
{
    const QList<CardLine> lines = unfoldCard(QString::fromUtf8(ics));
    // The event's own SUMMARY: not one of an alarm (VALARM) inside it.
    int depth = 0;
    int eventDepth = -1;
    qsizetype summaryLine = -1;
    qsizetype eventEnd = -1;
    for (qsizetype i = 0; i < lines.size() && eventEnd < 0; ++i) {
        const std::optional<Property> line = parseLine(lines[i].text);
        if (!line)
            continue;
        const QString value = line->value.trimmed().toUpper();
        if (line->name == QStringLiteral("BEGIN")) {
            ++depth;
            if (value == QStringLiteral("VEVENT") && eventDepth < 0)
                eventDepth = depth;
        } else if (line->name == QStringLiteral("END")) {
            if (depth == eventDepth && value == QStringLiteral("VEVENT"))
                eventEnd = i;
            --depth;
        } else if (depth == eventDepth && line->name == QStringLiteral("SUMMARY") && summaryLine < 0) {
            summaryLine = i;
        }
    }
    if (eventEnd < 0)
        return std::nullopt;
    QString newLine = QStringLiteral("SUMMARY:") + escapeText(summary);
    if (summaryLine >= 0) // its parameters (a language) kept
        newLine = parseLine(lines[summaryLine].text)->head + u':' + escapeText(summary);
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == summaryLine || (summaryLine < 0 && i == eventEnd))
            appendFolded(out, newLine);
        if (i != summaryLine)
            out += lines[i].raw.toUtf8();
    }
    return out;
}

} // namespace varen::exchange
