// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/calendarpieces.h"

namespace varen::exchange {

namespace {

// The name after "BEGIN:" or "END:" on a line, upper-cased; empty for any other line.
QByteArray componentName(QByteArrayView line, QByteArrayView keyword)
{
    if (line.size() <= keyword.size() || line.first(keyword.size()).compare(keyword, Qt::CaseInsensitive) != 0)
        return {};
    return line.sliced(keyword.size()).trimmed().toByteArray().toUpper();
}

} // namespace

QList<CalendarPieces> cutCalendars(const QByteArray& text)
{
    QList<CalendarPieces> calendars;
    int depth = 0;            // 0 outside a calendar, 1 in one, 2 and more in its components
    qsizetype pieceStart = 0; // where the component at depth 2 began
    bool pieceIsZone = false;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        const QByteArrayView line(text.constData() + at, end - at);
        if (const QByteArray begun = componentName(line, "BEGIN:"); !begun.isEmpty()) {
            if (depth == 0 && begun == "VCALENDAR") {
                calendars.append(CalendarPieces{});
                depth = 1;
            } else if (depth >= 1) {
                if (depth == 1) {
                    pieceStart = at;
                    pieceIsZone = begun == "VTIMEZONE";
                }
                ++depth;
            }
        } else if (const QByteArray ended = componentName(line, "END:"); !ended.isEmpty() && depth >= 1) {
            --depth;
            if (depth == 1) {
                const QByteArrayView piece(text.constData() + pieceStart, next - pieceStart);
                (pieceIsZone ? calendars.last().zones : calendars.last().items).append(piece);
            }
            if (depth == 0 && ended != "VCALENDAR") // an END that closes nothing of ours: still in the calendar
                depth = 1;
        }
        at = next;
    }
    // A component cut short by the end of the text is still a piece: the parser says what it lacks.
    if (depth >= 2)
        (pieceIsZone ? calendars.last().zones : calendars.last().items)
            .append(QByteArrayView(text.constData() + pieceStart, text.size() - pieceStart));
    return calendars;
}

bool hasProperty(QByteArrayView piece, QByteArrayView name)
{
    for (qsizetype at = 0; at < piece.size();) {
        const QByteArrayView rest = piece.sliced(at);
        if (rest.size() > name.size() && rest.first(name.size()).compare(name, Qt::CaseInsensitive) == 0
            && (rest.at(name.size()) == ':' || rest.at(name.size()) == ';'))
            return true;
        const qsizetype end = piece.indexOf('\n', at);
        if (end < 0)
            break;
        at = end + 1;
    }
    return false;
}

QByteArray calendarOfPieces(const QList<QByteArrayView>& zones, const QList<QByteArrayView>& items)
{
    QByteArray calendar = "BEGIN:VCALENDAR\r\n";
    for (const QList<QByteArrayView>* pieces : {&zones, &items})
        for (const QByteArrayView piece : *pieces) {
            calendar += piece;
            if (!calendar.endsWith('\n'))
                calendar += "\r\n";
        }
    return calendar + "END:VCALENDAR\r\n";
}

} // namespace varen::exchange
