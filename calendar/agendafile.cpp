// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/agendafile.h"

#include "calendar/datekey.h"
#include "core/filehelpers.h"
#include "core/textcodec.h"

#include <QFile>
#include <QFileInfo>

namespace varen::calendar {

using core::trimSpaces;

// Always four characters for slots 0 to 99 (slot 7 gives "[07]"), which is why the parsing code
// skips exactly 4 past a marker.
QString agendaMarker(int slot) { return QStringLiteral("[%1]").arg(slot, 2, 10, QLatin1Char('0')); }

QString agendaSlotLabel(int slot)
{
    // Even slots show their hour and odd slots show only the half: slot 34 gives 6 + 17 = 23,
    // "23:00", and slot 35 gives "  :30".
    return slot % 2 == 0 ? QStringLiteral("%1:00").arg(6 + slot / 2, 2, 10, QLatin1Char('0')) : QStringLiteral("  :30");
}

QString agendaSlotTime(int slot)
{
    // Slot 35 gives hour 6 + 35/2 = 23 and, being odd, "30": "2330".
    return QStringLiteral("%1%2")
        .arg(6 + slot / 2, 2, 10, QLatin1Char('0'))
        .arg(slot % 2 == 0 ? QStringLiteral("00") : QStringLiteral("30"));
}

QString formatAgenda(const QStringList& slots)
{
    QString content;
    // Entries past the 36th are ignored, and a shorter list still writes all 36 markers, leaving
    // the missing slots empty.
    for (int k = 0; k < agendaSlotCount; ++k)
        content += agendaMarker(k) + (k < slots.size() ? trimSpaces(slots[k]) : QString());
    return content;
}

QStringList parseAgenda(const QString& content)
{
    // Each marker is looked for after the one before it, so a marker-like text inside a slot
    // is never taken for a later slot's marker; a missing marker leaves its slot empty.
    std::array<qsizetype, agendaSlotCount> positions{};
    qsizetype from = 0;
    for (int k = 0; k < agendaSlotCount; ++k) {
        // When a marker is not found, the search start stays put, so the next marker is still
        // looked for after the last one that was found.
        positions[k] = content.indexOf(agendaMarker(k), from, Qt::CaseInsensitive);
        if (positions[k] >= 0)
            from = positions[k] + 4;
    }
    QStringList slots;
    for (int k = 0; k < agendaSlotCount; ++k) {
        if (positions[k] < 0) {
            slots << QString();
            continue;
        }
        const qsizetype start = positions[k] + 4;
        qsizetype end = content.size();
        // A slot's text runs up to the next marker that was found, skipping missing ones, or to
        // the end of the content.
        for (int next = k + 1; next < agendaSlotCount; ++next) {
            if (positions[next] >= 0) {
                end = positions[next];
                break;
            }
        }
        slots << content.mid(start, end - start);
    }
    return slots;
}

bool slotHasText(const QString& slot) { return !trimSpaces(slot).isEmpty(); }

bool agendaHasText(const QStringList& slots) { return std::any_of(slots.begin(), slots.end(), slotHasText); }

QString slotTextFilter(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (c != u'=' && c != u'[' && c != u']' && c != u'\r' && c != u'\n')
            kept += c;
    return kept;
}

bool agendaLaysOutExactly(const QString& content)
{
    // The markers are found as parseAgenda finds them; what lies before the first, or between two
    // of them and cannot stay in a slot as it is, would be lost by storing the slots.
    qsizetype from = 0;
    qsizetype textStart = -1;
    // A stretch of text fits a slot only if it is within the slot limit and the slot filter would
    // remove nothing from it.
    auto slotHolds = [&](qsizetype end) {
        const QString text = content.mid(textStart, end - textStart);
        return text.size() <= agendaSlotLimit && slotTextFilter(text) == text;
    };
    for (int k = 0; k < agendaSlotCount; ++k) {
        const qsizetype at = content.indexOf(agendaMarker(k), from, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        // Before any marker has been found, the marker must open the content; after one has, the
        // text since the previous marker must fit a slot.
        if (textStart < 0 ? at != 0 : !slotHolds(at))
            return false;
        textStart = at + 4;
        from = textStart;
    }
    // With no markers at all, only empty content is exact; otherwise the text after the last
    // marker must also fit a slot. "[00]Hi[01]" is exact, and "x[00]" is not.
    return textStart < 0 ? content.isEmpty() : slotHolds(content.size());
}

AgendaReading readAgendaFile(const QString& path)
{
    AgendaReading reading;
    reading.file = core::readTextFile(path, largestAgendaFileBytes);
    // Only content that was read, even if undecodable, is parsed; any other status keeps the 36
    // empty default slots.
    if (reading.file.status == core::TextFileReading::Status::Read
        || reading.file.status == core::TextFileReading::Status::Undecodable) {
        reading.slots = parseAgenda(reading.file.text);
        reading.placeable = agendaLaysOutExactly(reading.file.text);
    }
    return reading;
}

QStringList readAgenda(const QString& path) { return readAgendaFile(path).slots; }

core::WriteOutcome storeOrDropAgenda(const QString& path, const QStringList& slots)
{
    if (agendaHasText(slots))
        return core::writeFileAtomically(path, core::encodeText(formatAgenda(slots)));
    // An empty agenda with no file to remove, or a path not named by a date key, counts as
    // success; only a failed removal reports an error.
    if (namedByDateKey(path) && QFileInfo(path).isFile() && !QFile::remove(path))
        return {false, QStringLiteral("%1 could not be removed").arg(path)};
    return {true, {}};
}

} // namespace varen::calendar
