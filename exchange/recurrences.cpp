// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/recurrences.h"

#include <algorithm>
#include <memory>

namespace varen::exchange {

namespace {

// A rule that yields nothing but keeps being asked is stopped after this many steps.
constexpr int mostSteps = 200000;

struct IteratorDeleter {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

QDate dayOf(icaltimetype time) { return QDate(time.year, time.month, time.day); }

// The same time in the event's zone and form (a date, or a date and time), for RDATE and EXDATE
// values compared with the rule's times.
bool sameTime(icaltimetype a, icaltimetype b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day
        && (a.is_date || b.is_date || (a.hour == b.hour && a.minute == b.minute && a.second == b.second));
}

QList<icaltimetype> timesOf(icalcomponent* event, icalproperty_kind kind)
{
    QList<icaltimetype> times;
    for (icalproperty* p = icalcomponent_get_first_property(event, kind); p; p = icalcomponent_get_next_property(event, kind)) {
        if (kind == ICAL_EXDATE_PROPERTY) {
            times << icalproperty_get_exdate(p);
        } else {
            const icaldatetimeperiodtype date = icalproperty_get_rdate(p);
            times << (icaltime_is_null_time(date.time) ? date.period.start : date.time);
        }
    }
    return times;
}

} // namespace

QString occurrenceKey(const QString& uid, icaltimetype time)
{
    return uid + u'|'
        + QString::asprintf("%04d%02d%02dT%02d%02d%02d", time.year, time.month, time.day, time.is_date ? 0 : time.hour,
                            time.is_date ? 0 : time.minute, time.is_date ? 0 : time.second);
}

bool repeats(icalcomponent* event)
{
    return icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)
        || icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
}

Occurrences occurrencesOf(icalcomponent* event, QDate first, QDate last, const QSet<QString>& replaced)
{
    Occurrences found;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start))
        return found;
    const QString uid = QString::fromUtf8(icalcomponent_get_uid(event) ? icalcomponent_get_uid(event) : "");
    const QList<icaltimetype> excluded = timesOf(event, ICAL_EXDATE_PROPERTY);
    QList<icaltimetype> candidates;

    // The event's own start counts as its first time, whatever its rule says (RFC 5545).
    candidates << start;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        std::unique_ptr<icalrecur_iterator, IteratorDeleter> iterator(icalrecur_iterator_new(rule, start));
        if (!iterator)
            continue;
        // A rule without a count may begin where the stretch does, not years before it.
        if (rule.count == 0 && dayOf(start) < first) {
            icaltimetype from = start;
            from.year = first.year();
            from.month = first.month();
            from.day = first.day();
            icalrecur_iterator_set_start(iterator.get(), from);
        }
        for (int step = 0; step < mostSteps; ++step) {
            const icaltimetype next = icalrecur_iterator_next(iterator.get());
            if (icaltime_is_null_time(next) || dayOf(next) > last)
                break;
            if (dayOf(next) >= first)
                candidates << next;
            if (candidates.size() > mostOccurrences + 1)
                break;
        }
    }
    candidates << timesOf(event, ICAL_RDATE_PROPERTY);

    std::sort(candidates.begin(), candidates.end(), [](icaltimetype a, icaltimetype b) { return icaltime_compare(a, b) < 0; });
    for (const icaltimetype& time : candidates) {
        const QDate day = dayOf(time);
        if (day < first || day > last || (!found.starts.isEmpty() && sameTime(found.starts.last(), time)))
            continue;
        if (std::any_of(excluded.begin(), excluded.end(), [&](icaltimetype out) { return sameTime(out, time); })
            || replaced.contains(occurrenceKey(uid, time)))
            continue;
        if (found.starts.size() == mostOccurrences) {
            found.cut = true;
            break;
        }
        icaltimetype kept = time;
        kept.zone = start.zone; // times of the rule and of RDATE are in the start's zone
        found.starts << kept;
    }
    return found;
}

} // namespace varen::exchange
