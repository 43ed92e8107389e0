// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/contentlines.h"
#include "exchange/icalendar.h"

namespace varen::exchange {

namespace {

// Where the first event or journal entry of a calendar object stands among its lines: its BEGIN
// and END, and its own properties (not those of an alarm inside it).
struct MainComponent {
    QString type; // VEVENT, VJOURNAL
    qsizetype begin = -1;
    qsizetype end = -1;
    QList<qsizetype> properties;
};

MainComponent mainComponentOf(const QList<CardLine>& lines)
{
    MainComponent main;
    int depth = 0;
    int mainDepth = -1;
    for (qsizetype i = 0; i < lines.size() && main.end < 0; ++i) {
        const std::optional<Property> line = parseLine(lines[i].text);
        if (!line)
            continue;
        const QString value = line->value.trimmed().toUpper();
        if (line->name == QStringLiteral("BEGIN")) {
            ++depth;
            if (mainDepth < 0 && (value == QStringLiteral("VEVENT") || value == QStringLiteral("VJOURNAL"))) {
                mainDepth = depth;
                main.type = value;
                main.begin = i;
            }
        } else if (line->name == QStringLiteral("END")) {
            if (depth == mainDepth)
                main.end = i;
            --depth;
        } else if (depth == mainDepth) {
            main.properties << i;
        }
    }
    return main;
}

} // namespace

std::optional<QByteArray> withOwnProperties(const QByteArray& theirs, const QByteArray& ours)
{
    const QList<CardLine> base = unfoldCard(QString::fromUtf8(theirs));
    const QList<CardLine> mine = unfoldCard(QString::fromUtf8(ours));
    const MainComponent there = mainComponentOf(base);
    const MainComponent here = mainComponentOf(mine);
    if (there.end < 0 || here.end < 0 || there.type != here.type)
        return std::nullopt;
    // The properties this program writes replace theirs of the same names; the others stay.
    QStringList written;
    for (const qsizetype i : here.properties)
        written << parseLine(mine[i].text)->name;
    if (written.contains(QStringLiteral("DTEND"))) // an end of ours stands for their length
        written << QStringLiteral("DURATION");
    QByteArray out;
    bool placed = false;
    const auto placeOurs = [&] {
        for (const qsizetype i : here.properties)
            appendFolded(out, mine[i].text);
        placed = true;
    };
    for (qsizetype i = 0; i < base.size(); ++i) {
        const bool replaced = there.properties.contains(i) && written.contains(parseLine(base[i].text)->name);
        if ((replaced || i == there.end) && !placed)
            placeOurs();
        if (!replaced)
            out += base[i].raw.toUtf8();
    }
    return out;
}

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
