// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/icalendar.h"

#include "calendar/agendafile.h"
#include "calendar/datekey.h"
#include "calendar/notefile.h"
#include "contacts/anniversaryfile.h"
#include "core/atomicfile.h"
#include "core/filehelpers.h"
#include "core/textcodec.h"
#include "core/textfile.h"
#include "exchange/calendarpieces.h"
#include "exchange/importfile.h"
#include "exchange/recurrences.h"
#include "reminders/alarmfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <functional>
#include <libical/ical.h>
#include <memory>

namespace varen::exchange {

namespace {

constexpr qint64 largestReminderBytes = 256 * 1024; // an alarm's message or a task's path
const char* const kindProperty = "X-VAREN-KIND";
// A multi-day all-day event is written into the note of each of its days, up to a year of them.
constexpr int longestSpreadDays = 366;

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

QByteArray utf8(const QString& text) { return text.toUtf8(); }

// Line breaks of the data files (CR LF) as iCalendar text has them (LF, escaped by libical).
QString toCalendarText(const QString& fileText) { return core::toWidgetText(fileText); }
QString toDataText(const QString& calendarText) { return core::toFileText(calendarText); }

icaltimetype floatingTime(const QDateTime& moment)
{
    icaltimetype time = icaltime_null_time();
    time.year = moment.date().year();
    time.month = moment.date().month();
    time.day = moment.date().day();
    time.hour = moment.time().hour();
    time.minute = moment.time().minute();
    time.second = 0;
    return time;
}

icaltimetype dateOnly(QDate date)
{
    icaltimetype time = icaltime_null_time();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    time.is_date = 1;
    return time;
}

void addText(icalcomponent* component, icalproperty* property) { icalcomponent_add_property(component, property); }

void addKind(icalcomponent* component, const char* kind)
{
    icalproperty* property = icalproperty_new_x(kind);
    icalproperty_set_x_name(property, kindProperty);
    icalcomponent_add_property(component, property);
}

QString firstLine(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.section(u'\n', 0, 0).section(u'\r', 0, 0);
}

icalcomponent* newItem(icalcomponent_kind kind, const QString& uid, const QDateTime& stamp)
{
    icalcomponent* item = icalcomponent_new(kind);
    addText(item, icalproperty_new_uid(utf8(uid).constData()));
    icaltimetype utc = floatingTime(stamp.toUTC());
    utc.second = stamp.toUTC().time().second();
    utc.zone = icaltimezone_get_utc_timezone();
    addText(item, icalproperty_new_dtstamp(utc));
    return item;
}

QDateTime minuteOf(const QString& name)
{
    return QDateTime(QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")),
                     QTime::fromString(name.mid(8, 4), QStringLiteral("HHmm")));
}

bool isMinuteFile(const QString& name)
{
    return name.size() == 16 && calendar::allDigits(QStringView(name).left(12)) && minuteOf(name).isValid();
}
QDate dayOfFile(const QString& name) { return QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")); }
bool isDayFile(const QString& name)
{
    return name.size() == 12 && calendar::allDigits(QStringView(name).left(8)) && dayOfFile(name).isValid();
}
// The years an item may have: libical writes dates up to the year 3000 only, and no screen of the
// calendar reaches a year before 1000 (going to a date takes four digits). An item outside them is
// neither taken in nor written out (where it would become a date of nothing), and is listed.
constexpr int firstCalendarYear = 1000;
constexpr int lastCalendarYear = 3000;
bool calendarCanWrite(QDate day) { return day.isValid() && day.year() >= firstCalendarYear && day.year() <= lastCalendarYear; }
QString noValidDate() { return QCoreApplication::translate("varen::exchange::ICalendar", "sin fecha válida"); }
// Why a day cannot be taken in or written out; empty when it can.
QString dateRefusal(QDate day)
{
    if (calendarCanWrite(day))
        return {};
    if (!day.isValid())
        return noValidDate();
    return QCoreApplication::translate("varen::exchange::ICalendar", "el año %1 está fuera de los del calendario (%2 a %3)")
        .arg(day.year())
        .arg(firstCalendarYear)
        .arg(lastCalendarYear);
}
QString agendaNotExact()
{
    return QCoreApplication::translate("varen::exchange::ICalendar",
                                       "la agenda de ese día no se puede leer bien y queda como está");
}

// The agenda slot a time of day starts (06:00 is the first, 23:30 the last).
int slotAt(QTime time) { return (time.hour() - 6) * 2 + time.minute() / 30; }

bool isMonthDayFile(const QString& name) { return name.size() == 8 && calendar::allDigits(QStringView(name).left(4)); }

QString tellDay(QDate day) { return day.toString(QStringLiteral("dd/MM/yyyy")); }
QString shortened(const QString& text)
{
    const QString oneLine = QString(text).replace(u'\n', u' ').remove(u'\r');
    return oneLine.size() > 60 ? oneLine.left(57) + QStringLiteral("...") : oneLine;
}

// The day files an import adds to, each read once when first needed and written once at the end.
class DataChanges {
public:
    DataChanges(const core::DataPaths& paths, ExchangeReport& report, SlotTaken whenTaken)
        : paths_(paths), report_(report), whenTaken_(whenTaken)
    {
    }

    void addToSlot(QDate day, int slot, const QString& text, const QString& origin)
    {
        if (beyondTheCalendar(day, origin))
            return;
        const QString path = paths_.agendaFolder + calendar::dateKey(day) + QStringLiteral(".dat");
        if (!agendas_.contains(path)) {
            const calendar::AgendaReading reading = calendar::readAgendaFile(path);
            if (!reading.writable()) {
                report_.skipped << origin + QStringLiteral(": ") + agendaNotExact();
                return;
            }
            agendas_.insert(path, reading.slots);
        }
        const QString fitted = core::trimSpaces(calendar::slotTextFilter(text));
        if (fitted != core::trimSpaces(text))
            report_.changed << origin + QStringLiteral(": ")
                    + QCoreApplication::translate("varen::exchange::ICalendar",
                                                  "sin saltos de línea ni «=», «[», «]» en la agenda");
        QString& slotText = agendas_[path][slot];
        const QString key = QStringLiteral("agenda/%1/%2").arg(calendar::dateKey(day), calendar::agendaSlotTime(slot));
        if (slotText.contains(fitted)) {
            ++report_.count; // already there
            if (core::trimSpaces(slotText) == fitted)
                report_.alreadyHeld << key;
            return;
        }
        if (calendar::slotHasText(slotText) && whenTaken_ == SlotTaken::NextFreeSlot) {
            // Apart from what the slot holds, in the next free slot of its day, with its own time.
            const QStringList& slots = agendas_[path];
            const QString apart = calendar::agendaSlotTime(slot).insert(2, u':') + u' ' + fitted;
            for (int free = slot + 1; free < slots.size(); ++free) {
                if (core::trimSpaces(slots[free]) == apart) { // put apart before
                    addToSlot(day, free, apart, origin);
                    return;
                }
                if (calendar::slotHasText(slots[free]))
                    continue;
                addToSlot(day, free, apart, origin);
                report_.changed << origin + QStringLiteral(": ")
                        + QCoreApplication::translate("varen::exchange::ICalendar",
                                                      "su hora ya tenía texto: se anotó aparte, a las %1")
                              .arg(calendar::agendaSlotTime(free).insert(2, u':'));
                return;
            }
        }
        const QString joined
            = calendar::slotHasText(slotText) ? core::trimSpaces(slotText) + QStringLiteral(" / ") + fitted : fitted;
        if (joined.size() > calendar::agendaSlotLimit) {
            report_.skipped << origin + QStringLiteral(": ")
                    + QCoreApplication::translate("varen::exchange::ICalendar", "no cabe en la hora de la agenda");
            return;
        }
        slotText = joined;
        added(path);
        report_.placed << key;
    }

    void addToNote(QDate day, const QString& text, const QString& origin)
    {
        if (beyondTheCalendar(day, origin))
            return;
        const QString path = calendar::noteFilePath(paths_.notesFolder, calendar::dateKey(day));
        if (!notes_.contains(path)) {
            const calendar::NoteReading reading = calendar::readNoteFile(path);
            if (!reading.readExactly()) {
                report_.skipped << origin + QStringLiteral(": ")
                        + QCoreApplication::translate("varen::exchange::ICalendar",
                                                      "la nota de ese día no se puede leer bien y queda como está");
                return;
            }
            notes_.insert(path, reading.text);
        }
        QString& note = notes_[path];
        const QString addition = core::trimSpaces(text);
        const QString key = QStringLiteral("note/") + calendar::dateKey(day);
        if (addition.isEmpty() || note.contains(addition)) {
            ++report_.count;
            if (!addition.isEmpty() && core::trimSpaces(note) == addition)
                report_.alreadyHeld << key;
            return;
        }
        const QString joined = note.isEmpty() ? addition : note + u'\n' + addition;
        if (core::toFileText(calendar::storedNoteText(joined, INT_MAX)).size() > calendar::noteCharacterLimit) {
            report_.skipped << origin + QStringLiteral(": ")
                    + QCoreApplication::translate("varen::exchange::ICalendar", "no cabe en la nota del %1 (28000 caracteres)")
                          .arg(tellDay(day));
            return;
        }
        note = joined;
        added(path);
        report_.placed << key;
    }

    void addToAnniversary(const QString& monthDay, const QString& text, const QString& origin)
    {
        const QString path = paths_.anniversariesFolder + monthDay + QStringLiteral(".dat");
        if (!anniversaries_.contains(path)) {
            const std::optional<QString> present = QFileInfo::exists(path) ? contacts::readAnniversary(path) : QString();
            if (!present) {
                report_.skipped << origin + QStringLiteral(": ")
                        + QCoreApplication::translate("varen::exchange::ICalendar",
                                                      "el aniversario de ese día no se puede leer y queda como está");
                return;
            }
            anniversaries_.insert(path, *present);
            presentAnniversaries_.insert(path, *present);
        }
        QString& anniversary = anniversaries_[path];
        const QString addition = core::trimSpaces(text);
        // Looked for among the additions by name, and in the text the file had: a day that takes
        // thousands of items is not searched whole for each.
        QSet<QString>& additions = anniversaryAdditions_[path];
        const QString key = QStringLiteral("anniversary/") + monthDay;
        if (addition.isEmpty() || additions.contains(addition) || presentAnniversaries_.value(path).contains(addition)) {
            ++report_.count;
            if (!addition.isEmpty() && core::trimSpaces(anniversary) == addition)
                report_.alreadyHeld << key;
            return;
        }
        // Never more than the anniversary reader takes: a larger file would hide the day's text.
        // Counted as UTF-8 behind its mark, which no form of the file passes.
        qint64& bytes = anniversaryBytes_[path];
        if (bytes == 0)
            bytes = 3 + anniversary.toUtf8().size();
        const qint64 more = 2 + addition.toUtf8().size();
        if (bytes + more > contacts::largestAnniversaryBytes) {
            report_.skipped << origin + QStringLiteral(": ")
                    + QCoreApplication::translate("varen::exchange::ICalendar", "no cabe en el aniversario de ese día");
            return;
        }
        bytes += more;
        if (!anniversary.isEmpty())
            anniversary += QStringLiteral("\r\n");
        anniversary += addition;
        additions.insert(addition);
        added(path);
        report_.placed << key;
    }

    // An alarm or a task: a file of its own for its minute, never over one that is there.
    void addReminder(const QString& folder, const QDateTime& minute, const QString& content, const QString& origin)
    {
        if (beyondTheCalendar(minute.date(), origin))
            return;
        const QString path = folder + minute.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".dat");
        const QByteArray bytes = core::encodeText(content);
        // Never more than the alarm reader takes: a larger file would ring without its text.
        if (bytes.size() > largestReminderBytes) {
            report_.skipped << origin + QStringLiteral(": ")
                    + QCoreApplication::translate("varen::exchange::ICalendar", "el texto es demasiado largo para una alarma");
            return;
        }
        if (QFileInfo::exists(path)) {
            const core::TextFileReading present = core::readTextFile(path, largestReminderBytes);
            if (present.status == core::TextFileReading::Status::Read && present.text == content) {
                ++report_.count;
                if (folder == paths_.alarmsFolder)
                    report_.alreadyHeld << QStringLiteral("alarm/") + minute.toString(QStringLiteral("yyyyMMddHHmm"));
            } else {
                report_.skipped << origin + QStringLiteral(": ")
                        + QCoreApplication::translate("varen::exchange::ICalendar", "ya hay otro para ese minuto");
            }
            return;
        }
        const core::WriteOutcome written = core::writeFileAtomically(path, bytes);
        if (written.ok) {
            ++report_.count;
            if (folder == paths_.alarmsFolder)
                report_.placed << QStringLiteral("alarm/") + minute.toString(QStringLiteral("yyyyMMddHHmm"));
        } else {
            ++report_.failedWrites;
            report_.skipped << origin + QStringLiteral(": ") + written.error;
        }
    }

    void write(const ExchangeProgress& progress)
    {
        const int total = static_cast<int>(agendas_.size() + notes_.size() + anniversaries_.size());
        int done = 0;
        auto step = [&] {
            if (progress)
                progress(++done, total);
        };
        for (auto agenda = agendas_.cbegin(); agenda != agendas_.cend(); ++agenda, step())
            tell(agenda.key(), calendar::storeOrDropAgenda(agenda.key(), agenda.value()));
        for (auto note = notes_.cbegin(); note != notes_.cend(); ++note, step())
            if (!note.value().isEmpty())
                tell(note.key(), calendar::writeNote(note.key(), note.value(), INT_MAX));
        for (auto anniversary = anniversaries_.cbegin(); anniversary != anniversaries_.cend(); ++anniversary, step())
            tell(anniversary.key(), contacts::storeAnniversary(anniversary.key(), anniversary.value()));
    }

private:
    bool beyondTheCalendar(QDate day, const QString& origin)
    {
        const QString refusal = dateRefusal(day);
        if (refusal.isEmpty())
            return false;
        report_.skipped << origin + QStringLiteral(": ") + refusal;
        return true;
    }

    // An item is counted as it goes into a day's file; a file that cannot be written takes its
    // items back out of the count.
    void added(const QString& path)
    {
        ++report_.count;
        ++addedTo_[path];
    }

    void tell(const QString& path, const core::WriteOutcome& written)
    {
        if (written.ok)
            return;
        ++report_.failedWrites;
        report_.count -= addedTo_.value(path);
        report_.skipped << QDir::toNativeSeparators(path) + QStringLiteral(": ") + written.error;
    }

    const core::DataPaths& paths_;
    ExchangeReport& report_;
    SlotTaken whenTaken_;
    QMap<QString, QStringList> agendas_;
    QMap<QString, QString> notes_;
    QMap<QString, QString> anniversaries_;
    QMap<QString, int> addedTo_;                        // items added to each day's file, not yet written
    QMap<QString, QString> presentAnniversaries_;       // each day's anniversary as its file had it
    QMap<QString, QSet<QString>> anniversaryAdditions_; // and what this import added to it
    QMap<QString, qint64> anniversaryBytes_;            // the most each day's file will take
};

// Text as read from a file. iCalendar text breaks its lines with "\n" alone and holds no other
// control character but tabs: a carriage return is taken as a line break and the others are
// dropped as they come in, so that an item reads back as it was taken in.
QString textOf(const char* text)
{
    QString read = text ? QString::fromUtf8(text) : QString();
    read.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    read.removeIf([](QChar c) { return (c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c.unicode() == 0x7f; });
    return read;
}

// libical walks a component's children with one cursor that every lookup moves (the summary, a
// start's time zone), so a loop that looks anything up while it walks can start over for ever.
// Each walk is therefore taken whole before anything is looked up.
QList<icalcomponent*> componentsOf(icalcomponent* parent)
{
    QList<icalcomponent*> children;
    for (icalcomponent* c = icalcomponent_get_first_component(parent, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(parent, ICAL_ANY_COMPONENT))
        children << c;
    return children;
}

// Whether a time zone's rules are those of a real zone, which libical can work out: changes once
// a year at most, offsets within a day, a bounded list of dates. libical works out every change of
// a zone up to the moment it converts, so a rule that changes every second (or a flood of dates)
// would keep the import busy for ever.
bool plausibleZone(icalcomponent* zone)
{
    constexpr int largestOffsetSeconds = 24 * 3600;
    constexpr int mostDates = 1000;
    for (icalcomponent* rule : componentsOf(zone)) {
        const icalcomponent_kind kind = icalcomponent_isa(rule);
        if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT)
            continue;
        int dates = 0;
        for (icalproperty* p = icalcomponent_get_first_property(rule, ICAL_ANY_PROPERTY); p;
             p = icalcomponent_get_next_property(rule, ICAL_ANY_PROPERTY)) {
            switch (icalproperty_isa(p)) {
            case ICAL_RRULE_PROPERTY: {
                // Yearly, on days of months: a real zone's rule never names hours, minutes,
                // seconds, days of the year or weeks, each of which multiplies the changes.
                const icalrecurrencetype rule = icalproperty_get_rrule(p);
                if (rule.freq != ICAL_YEARLY_RECURRENCE || rule.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX
                    || rule.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX
                    || rule.by_year_day[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX)
                    return false;
                break;
            }
            case ICAL_RDATE_PROPERTY:
                if (++dates > mostDates)
                    return false;
                break;
            default: break;
            }
        }
        for (const icalproperty_kind offset : {ICAL_TZOFFSETFROM_PROPERTY, ICAL_TZOFFSETTO_PROPERTY})
            if (icalproperty* p = icalcomponent_get_first_property(rule, offset)) {
                const int seconds
                    = offset == ICAL_TZOFFSETFROM_PROPERTY ? icalproperty_get_tzoffsetfrom(p) : icalproperty_get_tzoffsetto(p);
                if (seconds <= -largestOffsetSeconds || seconds >= largestOffsetSeconds)
                    return false;
            }
    }
    return true;
}

// Takes out of a calendar the time zones no real zone could have, before any time is read in them;
// the items that name such a zone are then told as in an unknown zone.
void dropImpossibleZones(icalcomponent* calendar, ExchangeReport& report)
{
    QList<icalcomponent*> zones;
    for (icalcomponent* c : componentsOf(calendar))
        if (icalcomponent_isa(c) == ICAL_VTIMEZONE_COMPONENT && !plausibleZone(c))
            zones << c;
    for (icalcomponent* zone : zones) {
        icalproperty* id = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
        report.skipped << QCoreApplication::translate(
                              "varen::exchange::ICalendar",
                              "la zona horaria «%1» tiene reglas que ninguna zona real tiene y se deja fuera")
                              .arg(shortened(id ? textOf(icalproperty_get_tzid(id)) : QString()));
        icalcomponent_remove_component(calendar, zone);
        icalcomponent_free(zone);
    }
}

QStringList errorsOf(icalcomponent* item)
{
    QStringList errors;
    for (icalproperty* error = icalcomponent_get_first_property(item, ICAL_XLICERROR_PROPERTY); error;
         error = icalcomponent_get_next_property(item, ICAL_XLICERROR_PROPERTY))
        errors << textOf(icalproperty_get_xlicerror(error));
    return errors;
}

QString kindOf(icalcomponent* item)
{
    for (icalproperty* p = icalcomponent_get_first_property(item, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(item, ICAL_X_PROPERTY))
        if (qstrcmp(icalproperty_get_x_name(p), kindProperty) == 0)
            return textOf(icalproperty_get_x(p));
    return {};
}

// A start or end as a local date and time; `zoneKnown` false when its TZID names no zone libical
// or the file knows.
QDateTime localMoment(icaltimetype time, bool* zoneKnown)
{
    *zoneKnown = true;
    if (time.is_date)
        return QDateTime(QDate(time.year, time.month, time.day), QTime(0, 0));
    if (time.zone) {
        const time_t seconds = icaltime_as_timet_with_zone(time, time.zone);
        return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds)).toLocalTime();
    }
    return QDateTime(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
}

bool namesAZone(icalcomponent* item, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(item, kind);
    return property && icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
}

// What an import of another program's events needs beyond the event: where alarms go, the
// moment of the import (an alarm already past is not set) and the stretch repeating events are
// placed in, and the times of repeating events that other items of the file stand for.
struct ForeignEvents {
    const core::DataPaths& paths;
    QDateTime now;
    QDate firstDay; // a year back
    QDate lastDay;  // two years ahead
    QSet<QString> replaced;
};

// The event's words: its title with its place after an "@", and its description.
struct EventText {
    QString title;       // the summary, or the description's first line
    QString placedTitle; // with " @ place" when it has one
    QString description;

    QString described() const { return description.isEmpty() ? placedTitle : placedTitle + u'\n' + description; }
};

EventText eventText(icalcomponent* event)
{
    EventText text;
    const QString summary = textOf(icalcomponent_get_summary(event)).trimmed();
    text.description = textOf(icalcomponent_get_description(event)).trimmed();
    text.title = summary.isEmpty()
        ? (text.description.isEmpty() ? QCoreApplication::translate("varen::exchange::ICalendar", "(sin título)")
                                      : firstLine(text.description))
        : summary;
    const QString location = textOf(icalcomponent_get_location(event)).trimmed().replace(u'\n', u' ');
    text.placedTitle = location.isEmpty() ? text.title : text.title + QStringLiteral(" @ ") + location;
    return text;
}

// A description short enough to stand beside the title in an agenda slot: one line.
constexpr int longestSlotDescription = 100;

bool fitsInSlot(const QString& description)
{
    return !description.contains(u'\n') && description.size() <= longestSlotDescription;
}

bool onHalfHour(QTime time) { return time.second() == 0 && (time.minute() == 0 || time.minute() == 30) && time >= QTime(6, 0); }

// An event's end beside its title, where its slot alone does not show it: one that ends on another
// day, or later than its half hour.
QString untilText(const QDateTime& from, const QDateTime& until)
{
    if (!until.isValid())
        return {};
    if (until.date() > from.date())
        return QStringLiteral(" (")
            + QCoreApplication::translate("varen::exchange::ICalendar", "hasta el %1 a las %2")
                  .arg(tellDay(until.date()), until.toString(QStringLiteral("HH:mm")))
            + u')';
    if (from.secsTo(until) > 30 * 60)
        return QStringLiteral(" (")
            + QCoreApplication::translate("varen::exchange::ICalendar", "hasta las %1")
                  .arg(until.toString(QStringLiteral("HH:mm")))
            + u')';
    return {};
}

// One time of another program's event, in its slot or in the note of its day(s).
void placeOccurrence(const QDateTime& from, const QDateTime& until, bool allDay, const EventText& text, DataChanges& changes,
                     ExchangeReport& report, const QString& origin)
{
    const QString described = text.described();
    if (allDay) {
        // All day: the note of each day it lasts (its end is the day after the last).
        const int days = until.isValid() ? std::max<qint64>(1, from.date().daysTo(until.date())) : 1;
        for (int day = 0; day < days && day < longestSpreadDays; ++day)
            changes.addToNote(from.date().addDays(day), described, origin);
        if (days > longestSpreadDays)
            report.skipped << origin + QStringLiteral(": ")
                    + QCoreApplication::translate("varen::exchange::ICalendar", "dura %1 días: sólo se anotaron los primeros %2")
                          .arg(days)
                          .arg(longestSpreadDays);
        return;
    }

    QString slotText = text.placedTitle + untilText(from, until);
    if (!onHalfHour(from.time())) {
        changes.addToNote(from.date(),
                          from.toString(QStringLiteral("HH:mm ")) + slotText
                              + (text.description.isEmpty() ? QString() : u'\n' + text.description),
                          origin);
        return;
    }
    const int slot = slotAt(from.time());
    const bool descriptionFits = fitsInSlot(text.description);
    if (descriptionFits && !text.description.isEmpty())
        slotText += QStringLiteral(": ") + text.description;
    changes.addToSlot(from.date(), slot, slotText, origin);
    if (!descriptionFits)
        changes.addToNote(from.date(), from.toString(QStringLiteral("HH:mm ")) + described, origin);
}

// The event's alarms (VALARM) for one of its times, each an alarm file at its minute as the alarm
// window writes it. Alarms already past are counted in `past`, not set.
void setOccurrenceAlarms(icalcomponent* event, const QDateTime& from, const QDateTime& until, const EventText& text,
                         DataChanges& changes, const ForeignEvents& context, int& past, ExchangeReport& report,
                         const QString& origin)
{
    for (icalcomponent* alarm : componentsOf(event)) {
        if (icalcomponent_isa(alarm) != ICAL_VALARM_COMPONENT)
            continue;
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger) {
            report.skipped << origin + QStringLiteral(": ")
                    + QCoreApplication::translate("varen::exchange::ICalendar", "una alarma sin momento no se puso");
            continue;
        }
        const icaltriggertype when = icalproperty_get_trigger(trigger);
        QDateTime ring;
        if (!icaltime_is_null_time(when.time)) {
            bool zoneKnown = true;
            ring = localMoment(when.time, &zoneKnown);
        } else {
            icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
            const bool fromEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END && until.isValid();
            ring = (fromEnd ? until : from).addSecs(icaldurationtype_as_int(when.duration));
        }
        ring.setTime(QTime(ring.time().hour(), ring.time().minute()));
        if (!ring.isValid() || ring < context.now) {
            ++past;
            continue;
        }
        const reminders::TypedMoment due{ring.toString(QStringLiteral("yyyy")), ring.toString(QStringLiteral("MM")),
                                         ring.toString(QStringLiteral("dd")), ring.toString(QStringLiteral("HH")),
                                         ring.toString(QStringLiteral("mm"))};
        changes.addReminder(context.paths.alarmsFolder, ring, reminders::editorAlarmContent(due, toDataText(text.described())),
                            origin);
    }
}

void importForeignEvent(icalcomponent* event, DataChanges& changes, ExchangeReport& report, const ForeignEvents& context)
{
    const EventText text = eventText(event);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start)) {
        report.skipped << QCoreApplication::translate("varen::exchange::ICalendar", "«%1»: sin fecha de comienzo")
                              .arg(shortened(text.title));
        return;
    }
    bool zoneKnown = true;
    const QDateTime from = localMoment(start, &zoneKnown);
    const QString origin = QStringLiteral("«%1» (%2)").arg(shortened(text.title), tellDay(from.date()));
    if (!from.date().isValid()) {
        report.skipped << QCoreApplication::translate("varen::exchange::ICalendar", "«%1»: la fecha de comienzo no es válida")
                              .arg(shortened(text.title));
        return;
    }
    if (const QString refusal = dateRefusal(from.date()); !refusal.isEmpty()) {
        report.skipped << origin + QStringLiteral(": ") + refusal;
        return;
    }
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
        report.skipped << origin + QStringLiteral(": ")
                + QCoreApplication::translate("varen::exchange::ICalendar", "cancelado: no se colocó");
        return;
    }
    if (!zoneKnown || (start.zone == nullptr && !start.is_date && namesAZone(event, ICAL_DTSTART_PROPERTY)))
        report.changed << origin + QStringLiteral(": ")
                + QCoreApplication::translate("varen::exchange::ICalendar", "zona horaria desconocida: se tomó la hora tal cual");

    icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (rule && start.is_date && icalproperty_get_rrule(rule).freq == ICAL_YEARLY_RECURRENCE) {
        changes.addToAnniversary(from.toString(QStringLiteral("MMdd")), toDataText(text.described()), origin);
        return;
    }

    const icaltimetype end = icalcomponent_get_dtend(event);
    bool endZoneKnown = true;
    const QDateTime until = icaltime_is_null_time(end) ? QDateTime() : localMoment(end, &endZoneKnown);
    const qint64 lasts = until.isValid() ? from.secsTo(until) : -1;
    QList<QDateTime> starts;
    if (!repeats(event) || icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
        starts << from;
    } else {
        const Occurrences occurrences = occurrencesOf(event, context.firstDay, context.lastDay, context.replaced);
        for (const icaltimetype& time : occurrences.starts) {
            bool known = true;
            starts << localMoment(time, &known);
        }
        QString how = QStringLiteral("RDATE");
        if (rule) {
            icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
            how = textOf(icalrecurrencetype_as_string(&recurrence));
        }
        report.changed << origin + QStringLiteral(": ")
                + QCoreApplication::translate("varen::exchange::ICalendar",
                                              "se repite (%1): se colocó %2 veces, sólo entre el %3 y el %4")
                      .arg(how)
                      .arg(starts.size())
                      .arg(tellDay(context.firstDay), tellDay(context.lastDay));
        if (occurrences.cut)
            report.skipped << origin + QStringLiteral(": ")
                    + QCoreApplication::translate("varen::exchange::ICalendar",
                                                  "se repite más de %1 veces en esas fechas: las demás no se colocaron")
                          .arg(mostOccurrences);
    }
    int pastAlarms = 0;
    for (const QDateTime& at : starts) {
        const QString occurrence = QStringLiteral("«%1» (%2)").arg(shortened(text.title), tellDay(at.date()));
        const QDateTime atEnd = lasts >= 0 ? at.addSecs(lasts) : QDateTime();
        placeOccurrence(at, atEnd, start.is_date, text, changes, report, occurrence);
        setOccurrenceAlarms(event, at, atEnd, text, changes, context, pastAlarms, report, occurrence);
    }
    if (pastAlarms > 0)
        report.skipped << origin + QStringLiteral(": ")
                + QCoreApplication::translate("varen::exchange::ICalendar", "%1 alarmas de momentos ya pasados no se pusieron")
                      .arg(pastAlarms);
}

void importOwnItem(icalcomponent* item, const QString& kind, const core::DataPaths& paths, DataChanges& changes,
                   ExchangeReport& report)
{
    const QString summary = textOf(icalcomponent_get_summary(item));
    const QString description = textOf(icalcomponent_get_description(item));
    const icaltimetype start = icalcomponent_get_dtstart(item);
    bool zoneKnown = true;
    const QDateTime at = localMoment(start, &zoneKnown);
    const QString origin
        = QStringLiteral("«%1» (%2)").arg(shortened(summary.isEmpty() ? description : summary), tellDay(at.date()));
    if (const QString refusal = icaltime_is_null_time(start) ? noValidDate() : dateRefusal(at.date()); !refusal.isEmpty()) {
        report.skipped << origin + QStringLiteral(": ") + refusal;
        return;
    }
    if (kind == QStringLiteral("agenda")) {
        const QTime time = at.time();
        if (time < QTime(6, 0) || time.minute() % 30 != 0) {
            changes.addToNote(at.date(), at.toString(QStringLiteral("HH:mm ")) + summary, origin);
            return;
        }
        changes.addToSlot(at.date(), slotAt(time), summary, origin);
    } else if (kind == QStringLiteral("note")) {
        changes.addToNote(at.date(), description, origin);
    } else if (kind == QStringLiteral("anniversary")) {
        changes.addToAnniversary(at.toString(QStringLiteral("MMdd")), toDataText(description), origin);
    } else if (kind == QStringLiteral("alarm")) {
        changes.addReminder(paths.alarmsFolder, at, toDataText(description), origin);
    } else if (kind == QStringLiteral("task")) {
        // A task starts a program: it comes only from the user's own task window, never from a
        // file that anyone may have sent.
        report.skipped << origin + QStringLiteral(": ")
                + QCoreApplication::translate("varen::exchange::ICalendar",
                                              "una tarea que abriría %1 no se importa; las tareas se programan en su ventana")
                      .arg(description.trimmed());
    } else {
        report.skipped << origin + QStringLiteral(": ")
                + QCoreApplication::translate("varen::exchange::ICalendar", "clase desconocida %1").arg(kind);
    }
}

// Each item of the calendar's folders as an iCalendar component, handed to `take` with the name
// of what it stands for ("agenda/20261214/0900", "alarm/202612140930", "task/...",
// "anniversary/0517", "note/20261214"), which takes it over. What cannot be read is told in the report.
void buildCalendarItems(const core::DataPaths& paths, const QDateTime& stamp, const ExchangeProgress& progress,
                        ExchangeReport& report, const std::function<void(const QString& key, icalcomponent*)>& take,
                        NotesAs notesAs = NotesAs::Journal)
{
    const QStringList agendaFiles = core::listDataFiles(paths.agendaFolder);
    const QStringList alarmFiles = core::listDataFiles(paths.alarmsFolder);
    const QStringList taskFiles = core::listDataFiles(paths.tasksFolder);
    const QStringList anniversaryFiles = core::listDataFiles(paths.anniversariesFolder);
    const QStringList noteFiles = core::listDataFiles(paths.notesFolder);
    const int total = static_cast<int>(agendaFiles.size() + alarmFiles.size() + taskFiles.size() + anniversaryFiles.size()
                                       + noteFiles.size());
    int done = 0;
    auto step = [&] {
        if (progress)
            progress(++done, total);
    };
    auto unreadable = [&](const QString& path, const QString& why) {
        report.skipped << QCoreApplication::translate("varen::exchange::ICalendar",
                                                      "%1 no se pudo leer bien (%2): se exportó lo que se leyó.")
                              .arg(QDir::toNativeSeparators(path), why);
    };
    auto beyondTheCalendar = [&](const QString& path) {
        const QString refusal = dateRefusal(dayOfFile(QFileInfo(path).fileName()));
        if (refusal.isEmpty())
            return false;
        report.skipped << QDir::toNativeSeparators(path) + QStringLiteral(": ") + refusal;
        return true;
    };

    for (const QString& name : agendaFiles) {
        step();
        if (!isDayFile(name) || beyondTheCalendar(paths.agendaFolder + name))
            continue;
        const calendar::AgendaReading agenda = calendar::readAgendaFile(paths.agendaFolder + name);
        if (!agenda.file.readExactly())
            unreadable(paths.agendaFolder + name, agenda.file.error);
        const QDate day = QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd"));
        for (int slot = 0; slot < calendar::agendaSlotCount; ++slot) {
            const QString text = agenda.slots.value(slot);
            if (!calendar::slotHasText(text))
                continue;
            const QDateTime start(day, QTime::fromString(calendar::agendaSlotTime(slot), QStringLiteral("HHmm")));
            icalcomponent* event
                = newItem(ICAL_VEVENT_COMPONENT,
                          QStringLiteral("agenda-%1-%2@varen").arg(name.left(8), calendar::agendaSlotTime(slot)), stamp);
            addText(event, icalproperty_new_dtstart(floatingTime(start)));
            addText(event, icalproperty_new_dtend(floatingTime(start.addSecs(30 * 60))));
            addText(event, icalproperty_new_summary(utf8(core::trimSpaces(text)).constData()));
            addKind(event, "agenda");
            take(QStringLiteral("agenda/%1/%2").arg(name.left(8), calendar::agendaSlotTime(slot)), event);
            ++report.count;
        }
    }

    const struct {
        QString folder;
        const QStringList& files;
        const char* kind;
    } reminders[] = {{paths.alarmsFolder, alarmFiles, "alarm"}, {paths.tasksFolder, taskFiles, "task"}};
    for (const auto& reminder : reminders) {
        for (const QString& name : reminder.files) {
            step();
            if (!isMinuteFile(name) || beyondTheCalendar(reminder.folder + name))
                continue;
            const core::TextFileReading reading = core::readTextFile(reminder.folder + name, largestReminderBytes);
            if (!reading.readExactly()) {
                unreadable(reminder.folder + name, reading.error);
                if (reading.status != core::TextFileReading::Status::Undecodable)
                    continue;
            }
            const bool isAlarm = qstrcmp(reminder.kind, "alarm") == 0;
            const QString text = toCalendarText(reading.text);
            // An alarm's message follows its date, time and an empty line; a task names what it opens.
            QString title = isAlarm ? text.section(QStringLiteral("\n\n"), 1).trimmed() : QFileInfo(text.trimmed()).fileName();
            if (title.isEmpty())
                title = firstLine(text);
            icalcomponent* event
                = newItem(ICAL_VEVENT_COMPONENT,
                          QStringLiteral("%1-%2@varen").arg(QString::fromLatin1(reminder.kind), name.left(12)), stamp);
            addText(event, icalproperty_new_dtstart(floatingTime(minuteOf(name))));
            addText(event, icalproperty_new_summary(utf8(firstLine(title)).constData()));
            addText(event, icalproperty_new_description(utf8(isAlarm ? text : reading.text).constData()));
            addKind(event, reminder.kind);
            if (isAlarm) {
                icalcomponent* alarm = icalcomponent_new_valarm();
                addText(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
                icaltriggertype trigger;
                trigger.time = icaltime_null_time();
                trigger.duration = icaldurationtype_null_duration();
                addText(alarm, icalproperty_new_trigger(trigger));
                addText(alarm, icalproperty_new_description(utf8(firstLine(title)).constData()));
                icalcomponent_add_component(event, alarm);
            }
            take(QString::fromLatin1(reminder.kind) + u'/' + name.left(12), event);
            ++report.count;
        }
    }

    for (const QString& name : anniversaryFiles) {
        step();
        if (!isMonthDayFile(name))
            continue;
        const QDate day(2000, name.left(2).toInt(), name.mid(2, 2).toInt()); // a leap year, so 29 February is a day too
        if (!day.isValid())
            continue;
        const std::optional<QString> text = contacts::readAnniversary(paths.anniversariesFolder + name);
        if (!text) {
            unreadable(paths.anniversariesFolder + name, QString());
            continue;
        }
        icalcomponent* event = newItem(ICAL_VEVENT_COMPONENT, QStringLiteral("anniversary-%1@varen").arg(name.left(4)), stamp);
        addText(event, icalproperty_new_dtstart(dateOnly(day)));
        icalrecurrencetype yearly;
        icalrecurrencetype_clear(&yearly);
        yearly.freq = ICAL_YEARLY_RECURRENCE;
        addText(event, icalproperty_new_rrule(yearly));
        addText(event, icalproperty_new_summary(utf8(firstLine(*text)).constData()));
        addText(event, icalproperty_new_description(utf8(toCalendarText(*text)).constData()));
        addKind(event, "anniversary");
        take(QStringLiteral("anniversary/") + name.left(4), event);
        ++report.count;
    }

    for (const QString& name : noteFiles) {
        step();
        if (!isDayFile(name) || beyondTheCalendar(paths.notesFolder + name))
            continue;
        const calendar::NoteReading note = calendar::readNoteFile(paths.notesFolder + name);
        if (!note.readExactly())
            unreadable(paths.notesFolder + name, note.error);
        if (note.text.isEmpty())
            continue;
        // A journal entry, or an all-day event that takes no time, which phones' calendars show.
        const bool asEvent = notesAs == NotesAs::AllDayEvent;
        icalcomponent* item = newItem(asEvent ? ICAL_VEVENT_COMPONENT : ICAL_VJOURNAL_COMPONENT,
                                      QStringLiteral("note-%1@varen").arg(name.left(8)), stamp);
        addText(item, icalproperty_new_dtstart(dateOnly(dayOfFile(name))));
        if (asEvent) {
            addText(item, icalproperty_new_dtend(dateOnly(dayOfFile(name).addDays(1))));
            addText(item, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        }
        addText(item, icalproperty_new_summary(utf8(firstLine(note.text)).constData()));
        addText(item, icalproperty_new_description(utf8(note.text).constData()));
        addKind(item, "note");
        take(QStringLiteral("note/") + name.left(8), item);
        ++report.count;
    }
}

ComponentPtr newCalendar()
{
    ComponentPtr calendar(icalcomponent_new_vcalendar());
    addText(calendar.get(), icalproperty_new_version("2.0"));
    addText(calendar.get(), icalproperty_new_prodid("-//Varen//Varen's Calendar//ES"));
    return calendar;
}

QByteArray icalText(icalcomponent* component)
{
    char* text = icalcomponent_as_ical_string_r(component);
    const QByteArray bytes(text);
    free(text);
    return bytes;
}

} // namespace

ExchangeReport exportCalendar(const core::DataPaths& paths, const ExportWriter& write, const QDateTime& stamp,
                              const ExchangeProgress& progress)
{
    ExchangeReport report;
    ComponentPtr calendar = newCalendar();
    buildCalendarItems(paths, stamp, progress, report,
                       [&](const QString&, icalcomponent* item) { icalcomponent_add_component(calendar.get(), item); });
    const core::WriteOutcome written = write(icalText(calendar.get()));
    if (!written.ok) {
        report.error = written.error;
        return report;
    }
    report.ok = true;
    return report;
}

QList<CalendarItem> calendarItems(const core::DataPaths& paths, const QDateTime& stamp, ExchangeReport& report, NotesAs notesAs)
{
    QList<CalendarItem> items;
    buildCalendarItems(
        paths, stamp, {}, report,
        [&](const QString& key, icalcomponent* item) {
            const QString uid = textOf(icalcomponent_get_uid(item));
            ComponentPtr calendar = newCalendar();
            icalcomponent_add_component(calendar.get(), item);
            items << CalendarItem{key, uid, icalText(calendar.get())};
        },
        notesAs);
    return items;
}

namespace {

// The file of an item named by calendarItems, but an agenda slot's (its day's file holds 36).
QString itemFile(const core::DataPaths& paths, const QString& key)
{
    const QString kind = key.section(u'/', 0, 0);
    const QString name = key.section(u'/', 1, 1);
    if (kind == QStringLiteral("note"))
        return calendar::noteFilePath(paths.notesFolder, name);
    const QString folder = kind == QStringLiteral("anniversary") ? paths.anniversariesFolder
        : kind == QStringLiteral("alarm")                        ? paths.alarmsFolder
        : kind == QStringLiteral("task")                         ? paths.tasksFolder
                                                                 : QString();
    return folder.isEmpty() ? QString() : folder + name + QStringLiteral(".dat");
}

// Sets the text of the slot an "agenda/YYYYMMDD/HHMM" name stands for (empty takes it away, and
// the day's file with its last slot); an agenda that cannot be read exactly is left as it is.
core::WriteOutcome setSlotText(const core::DataPaths& paths, const QString& key, const QString& text)
{
    const QString path = paths.agendaFolder + key.section(u'/', 1, 1) + QStringLiteral(".dat");
    const bool exists = QFileInfo::exists(path);
    if (!exists && text.isEmpty())
        return {true, {}};
    const calendar::AgendaReading agenda = calendar::readAgendaFile(path);
    if (exists && !agenda.writable())
        return {false, agendaNotExact()};
    QStringList slots = agenda.slots;
    slots[slotAt(QTime::fromString(key.section(u'/', 2, 2), QStringLiteral("HHmm")))] = text;
    return calendar::storeOrDropAgenda(path, slots);
}

} // namespace

CalendarObjectText calendarObjectText(const QByteArray& ics)
{
    icalerror_set_errors_are_fatal(0);
    ComponentPtr root(icalparser_parse_string(ics.constData()));
    if (!root)
        return {};
    for (icalcomponent* c : componentsOf(root.get()))
        if (icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT || icalcomponent_isa(c) == ICAL_VJOURNAL_COMPONENT)
            return {textOf(icalcomponent_get_uid(c)), textOf(icalcomponent_get_summary(c)),
                    textOf(icalcomponent_get_description(c))};
    return {};
}

std::optional<SlotPlacement> foreignSlotPlacement(const QByteArray& ics)
{
    icalerror_set_errors_are_fatal(0);
    ComponentPtr root(icalparser_parse_string(ics.constData()));
    if (!root)
        return std::nullopt;
    icalcomponent* event = nullptr;
    for (icalcomponent* c : componentsOf(root.get())) {
        if (icalcomponent_isa(c) == ICAL_VJOURNAL_COMPONENT || icalcomponent_isa(c) == ICAL_VTODO_COMPONENT
            || (event && icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT))
            return std::nullopt; // more than the one event
        if (icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT)
            event = c;
    }
    if (!event || repeats(event) || icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)
        || icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
        return std::nullopt;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start) || start.is_date)
        return std::nullopt;
    bool zoneKnown = true;
    const QDateTime from = localMoment(start, &zoneKnown);
    const icaltimetype end = icalcomponent_get_dtend(event);
    const QDateTime until = icaltime_is_null_time(end) ? QDateTime() : localMoment(end, &zoneKnown);
    const EventText text = eventText(event);
    if (!calendarCanWrite(from.date()) || !onHalfHour(from.time()) || !fitsInSlot(text.description))
        return std::nullopt;
    QString placed = text.placedTitle + untilText(from, until);
    if (!text.description.isEmpty())
        placed += QStringLiteral(": ") + text.description;
    return SlotPlacement{
        QStringLiteral("agenda/%1/%2").arg(calendar::dateKey(from.date()), calendar::agendaSlotTime(slotAt(from.time()))),
        core::trimSpaces(calendar::slotTextFilter(placed)), text.title};
}

QString itemKeyOfUid(const QString& uid)
{
    static const QRegularExpression own(
        QStringLiteral(R"(^(?:(agenda)-(\d{8})-(\d{4})|(alarm|task)-(\d{12})|(anniversary)-(\d{4})|(note)-(\d{8}))@varen$)"));
    const QRegularExpressionMatch match = own.match(uid);
    if (!match.hasMatch())
        return {};
    QStringList parts;
    for (int group = 1; group <= match.lastCapturedIndex(); ++group)
        if (!match.captured(group).isEmpty())
            parts << match.captured(group);
    return parts.join(u'/');
}

ExchangeReport replaceCalendarItem(const core::DataPaths& paths, const QByteArray& ics)
{
    ExchangeReport report;
    icalerror_set_errors_are_fatal(0);
    ComponentPtr root(icalparser_parse_string(ics.constData()));
    icalcomponent* item = nullptr;
    if (root)
        for (icalcomponent* c : componentsOf(root.get()))
            if ((icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT || icalcomponent_isa(c) == ICAL_VJOURNAL_COMPONENT)
                && !kindOf(c).isEmpty())
                item = c;
    const QString key = item ? itemKeyOfUid(textOf(icalcomponent_get_uid(item))) : QString();
    if (key.isEmpty() || key.section(u'/', 0, 0) != kindOf(item)) {
        report.error = QCoreApplication::translate("varen::exchange::ICalendar", "no es un elemento de este programa");
        return report;
    }
    const QString kind = key.section(u'/', 0, 0);
    const QString summary = textOf(icalcomponent_get_summary(item));
    const QString description = textOf(icalcomponent_get_description(item));
    core::WriteOutcome written{true, {}};
    if (kind == QStringLiteral("agenda")) {
        written = setSlotText(paths, key, core::trimSpaces(calendar::slotTextFilter(summary)));
    } else if (kind == QStringLiteral("note")) {
        written = calendar::writeNote(itemFile(paths, key), description);
    } else if (kind == QStringLiteral("anniversary")) {
        written = contacts::storeAnniversary(itemFile(paths, key), toDataText(description));
    } else if (kind == QStringLiteral("alarm")) {
        const QByteArray bytes = core::encodeText(toDataText(description));
        if (bytes.size() > largestReminderBytes) {
            report.error
                = QCoreApplication::translate("varen::exchange::ICalendar", "el texto es demasiado largo para una alarma");
            return report;
        }
        written = core::writeFileAtomically(itemFile(paths, key), bytes);
    } else {
        // A task starts a program: it comes only from the user's own task window.
        report.error
            = QCoreApplication::translate("varen::exchange::ICalendar",
                                          "una tarea que abriría %1 no se importa; las tareas se programan en su ventana")
                  .arg(description.trimmed());
        return report;
    }
    if (!written.ok) {
        report.error = written.error;
        ++report.failedWrites;
        return report;
    }
    report.ok = true;
    report.count = 1;
    return report;
}

core::WriteOutcome removeCalendarItem(const core::DataPaths& paths, const QString& key)
{
    const QString kind = key.section(u'/', 0, 0);
    if (kind == QStringLiteral("agenda"))
        return setSlotText(paths, key, QString());
    const QString path = itemFile(paths, key);
    if (path.isEmpty())
        return {false, QCoreApplication::translate("varen::exchange::ICalendar", "clase desconocida %1").arg(kind)};
    if (!QFileInfo::exists(path) || QFile::remove(path))
        return {true, {}};
    return {
        false,
        QCoreApplication::translate("varen::exchange::ICalendar", "%1 no se pudo borrar").arg(QDir::toNativeSeparators(path))};
}

// Items parsed at once: few enough that a batch takes little room, enough that the time zones
// parsed again before each batch cost little.
constexpr qsizetype itemsParsedAtOnce = 256;

// The zones of a calendar as text again, less those no real zone has (which are told).
QByteArray plausibleZonesOf(const QList<QByteArrayView>& zones, ExchangeReport& report)
{
    if (zones.isEmpty())
        return {};
    ComponentPtr calendar(icalparser_parse_string(calendarOfPieces(zones, {}).constData()));
    if (!calendar)
        return {};
    dropImpossibleZones(calendar.get(), report);
    QByteArray kept;
    for (icalcomponent* zone : componentsOf(calendar.get()))
        if (icalcomponent_isa(zone) == ICAL_VTIMEZONE_COMPONENT)
            kept += icalText(zone);
    return kept;
}

// One item of a calendar, of this program or another, into the day files.
void importItem(icalcomponent* item, const core::DataPaths& paths, DataChanges& changes, ExchangeReport& report,
                const ForeignEvents& foreign)
{
    const icalcomponent_kind kind = icalcomponent_isa(item);
    // What libical could not read in an item is told, not guessed at.
    for (const QString& error : errorsOf(item))
        report.skipped << QCoreApplication::translate("varen::exchange::ICalendar", "«%1»: %2")
                              .arg(shortened(textOf(icalcomponent_get_summary(item))), shortened(error));
    const QString own = kindOf(item);
    if (!own.isEmpty() && (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VJOURNAL_COMPONENT))
        importOwnItem(item, own, paths, changes, report);
    else if (kind == ICAL_VEVENT_COMPONENT)
        importForeignEvent(item, changes, report, foreign);
    else if (kind == ICAL_VJOURNAL_COMPONENT) {
        bool zoneKnown = true;
        const QDateTime day = localMoment(icalcomponent_get_dtstart(item), &zoneKnown);
        const QString summary = textOf(icalcomponent_get_summary(item)).trimmed();
        const QString description = textOf(icalcomponent_get_description(item)).trimmed();
        const QString origin = QStringLiteral("«%1»").arg(shortened(summary.isEmpty() ? description : summary));
        // A day the calendar cannot hold is told by the note's own check.
        changes.addToNote(day.date(),
                          summary.isEmpty() || description.startsWith(summary) ? description : summary + u'\n' + description,
                          origin);
    } else {
        const QString summary = textOf(icalcomponent_get_summary(item));
        report.skipped << QCoreApplication::translate("varen::exchange::ICalendar",
                                                      "%1 «%2»: el calendario no tiene dónde ponerlo")
                              .arg(textOf(icalcomponent_kind_to_string(kind)), shortened(summary));
    }
}

void tellAgendaCleanup(ExchangeReport& report, QDate today)
{
    const QString todayKey = calendar::dateKey(today);
    for (const QString& key : std::as_const(report.placed)) {
        // "agenda/YYYYMMDD/hhmm"
        if (!key.startsWith(QStringLiteral("agenda/")) || QStringView(key).mid(7, 8) >= todayKey)
            continue;
        const QDate day = dayOfFile(key.mid(7, 8));
        report.changed << QCoreApplication::translate("varen::exchange::ICalendar",
                                                      "Agenda del %1 a las %2: es un día pasado; el Mantenimiento de "
                                                      "Agenda lo borrará al próximo arranque (Herramientas, Configuración)")
                              .arg(tellDay(day), key.mid(16, 4).insert(2, u':'));
    }
}

ExchangeReport importCalendar(const core::DataPaths& paths, const ImportText& input, const BeforeImportWrites& before,
                              const ExchangeProgress& progress, const QDateTime& now, SlotTaken whenTaken,
                              const ImportCancelled& cancelled)
{
    ExchangeReport report;
    if (!importReady(input, report))
        return report;

    // The text is cut into its items and parsed a batch at a time: parsed whole, a large calendar
    // takes many times its size.
    const QByteArray bytes = input.asUtf8();
    const QList<CalendarPieces> calendars = cutCalendars(bytes);
    if (calendars.isEmpty()) {
        report.error = QCoreApplication::translate("varen::exchange::ICalendar", "%1 no contiene ningún calendario (iCalendar).")
                           .arg(input.shown);
        return report;
    }
    if (before && !before(report))
        return report;

    icalerror_set_errors_are_fatal(0);
    qsizetype total = 0;
    for (const CalendarPieces& calendar : calendars)
        total += calendar.items.size();
    qsizetype done = 0;
    // One bar for both steps: reading the items, then writing the day files (a tenth of it).
    const qsizetype writingShare = total / 10 + 1;
    DataChanges changes(paths, report, whenTaken);
    ForeignEvents foreign{paths, now, now.date().addYears(-1), now.date().addYears(2), {}};
    for (const CalendarPieces& calendar : calendars) {
        // The calendar's zones, less those no real zone has, go before each batch of its items.
        const QByteArray zones = plausibleZonesOf(calendar.zones, report);
        const QList<QByteArrayView> zonePieces{QByteArrayView(zones)};
        // The times of repeating events that an item of their own stands for (moved, changed or
        // cancelled there): the repeating event leaves them out. Only items that name one are read.
        QList<QByteArrayView> replacing;
        for (const QByteArrayView item : calendar.items)
            if (hasProperty(item, "RECURRENCE-ID"))
                replacing << item;
        for (qsizetype first = 0; first < replacing.size(); first += itemsParsedAtOnce) {
            ComponentPtr batch(
                icalparser_parse_string(calendarOfPieces(zonePieces, replacing.mid(first, itemsParsedAtOnce)).constData()));
            for (icalcomponent* item : componentsOf(batch.get()))
                if (icalproperty* id = icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY))
                    foreign.replaced.insert(
                        occurrenceKey(textOf(icalcomponent_get_uid(item)), icalproperty_get_recurrenceid(id)));
        }
        for (qsizetype first = 0; first < calendar.items.size(); first += itemsParsedAtOnce) {
            if (cancelled && cancelled()) {
                report.error
                    = QCoreApplication::translate("varen::exchange::ICalendar", "Importación cancelada: no se importó nada.");
                return report;
            }
            const QList<QByteArrayView> pieces = calendar.items.mid(first, itemsParsedAtOnce);
            ComponentPtr batch(icalparser_parse_string(calendarOfPieces(zonePieces, pieces).constData()));
            for (icalcomponent* item : componentsOf(batch.get()))
                if (icalcomponent_isa(item) != ICAL_VTIMEZONE_COMPONENT)
                    importItem(item, paths, changes, report, foreign);
            done += pieces.size();
            if (progress)
                progress(int(done), int(total + writingShare));
        }
    }
    if (progress)
        changes.write([&](int written, int files) {
            progress(int(total + writingShare * written / std::max(files, 1)), int(total + writingShare));
        });
    else
        changes.write({});
    report.ok = true;
    return report;
}

} // namespace varen::exchange
