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
    const MainComponent event = mainComponentOf(lines);
    if (event.end < 0 || event.type != QStringLiteral("VEVENT"))
        return std::nullopt;
    // The event's own SUMMARY, not one of an alarm inside it; its parameters (a language) kept.
    qsizetype summaryLine = -1;
    for (const qsizetype i : event.properties)
        if (summaryLine < 0 && parseLine(lines[i].text)->name == QStringLiteral("SUMMARY"))
            summaryLine = i;
    const QString head = summaryLine < 0 ? QStringLiteral("SUMMARY") : parseLine(lines[summaryLine].text)->head;
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == summaryLine || (summaryLine < 0 && i == event.end))
            appendFolded(out, head + u':' + escapeText(summary));
        if (i != summaryLine)
            out += lines[i].raw.toUtf8();
    }
    return out;
}

} // namespace varen::exchange
