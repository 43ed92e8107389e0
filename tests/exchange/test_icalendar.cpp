// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/agendafile.h"
#include "calendar/datekey.h"
#include "calendar/notefile.h"
#include "contacts/anniversaryfile.h"
#include "core/textcodec.h"
#include "exchange/calendarpieces.h"
#include "exchange/icalendar.h"
#include "exchange/importfile.h"
#include "reminders/alarmfile.h"

#include "../support/calendarroot.h"
#include "../support/temproot.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace varen;
using test::calendarFiles;
using test::readBytes;
using test::slotsWith;
using test::writeBytes;

QString ics(const char* events)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n") + QString::fromUtf8(events)
        + QStringLiteral("END:VCALENDAR\r\n");
}

class ICalendar : public ::testing::Test {
protected:
    exchange::ExchangeReport import(const QString& text)
    {
        writeBytes(file_, text.toUtf8());
        return exchange::importCalendar(paths_, exchange::readImportFile(file_), {}, {}, stamp_);
    }
    QByteArray alarm(const char* minute) const
    {
        return test::readBytes(paths_.alarmsFolder + QString::fromLatin1(minute) + QStringLiteral(".dat"));
    }
    QString slot(const char* day, int slot) const
    {
        return calendar::readAgenda(paths_.agendaFolder + QString::fromLatin1(day) + QStringLiteral(".dat")).value(slot);
    }
    QString note(const char* day) const
    {
        return calendar::readNote(paths_.notesFolder + QString::fromLatin1(day) + QStringLiteral(".dat"));
    }

    test::TempRoot root_;
    core::DataPaths paths_ = test::dataFoldersUnder(root_.file(QStringLiteral("data")));
    QString file_ = root_.file(QStringLiteral("in.ics"));
    QDateTime stamp_{QDate(2026, 12, 13), QTime(10, 0)};
};

TEST_F(ICalendar, ExportThenImportIntoAnEmptyRootGivesTheSameFilesByteForByte)
{
    const core::DataPaths& from = paths_;
    ASSERT_TRUE(calendar::storeOrDropAgenda(
                    from.agendaFolder + QStringLiteral("20261214.dat"),
                    slotsWith({{0, "Desayuno, café; tostada"}, {6, "Dentista\\Dr. Pérez"}, {35, "Última: Ωμέγα"}}))
                    .ok);
    ASSERT_TRUE(calendar::storeOrDropAgenda(from.agendaFolder + QStringLiteral("20270101.dat"),
                                            slotsWith({{13, QByteArray(3000, 'a').constData()}}))
                    .ok);
    ASSERT_TRUE(
        calendar::writeNote(from.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Comprar:\n- pan\n- leche\n\nfin"))
            .ok);
    ASSERT_TRUE(calendar::writeNote(from.notesFolder + QStringLiteral("20261215.dat"),
                                    QString(10000, u'ñ') + QStringLiteral("\n€ y 漢字"))
                    .ok);
    writeBytes(from.alarmsFolder + QStringLiteral("202612141330.dat"),
               core::encodeText(
                   reminders::editorAlarmContent({"2026", "12", "14", "13", "30"}, QStringLiteral("Llamar a Ana\r\nsin falta"))));
    writeBytes(from.tasksFolder + QStringLiteral("202612150800.dat"),
               core::encodeText(QStringLiteral("/home/ana/informe semanal.odt")));
    ASSERT_TRUE(
        contacts::storeAnniversary(from.anniversariesFolder + QStringLiteral("0229.dat"), QStringLiteral("Cumpleaños de Leo"))
            .ok);
    ASSERT_TRUE(contacts::storeAnniversary(from.anniversariesFolder + QStringLiteral("1225.dat"),
                                           QStringLiteral("Navidad\r\ny boda de Eva"))
                    .ok);

    const QString file = root_.file(QStringLiteral("out.ics"));
    const exchange::ExchangeReport exported = exchange::exportCalendar(from, file, stamp_);
    ASSERT_TRUE(exported.ok) << exported.error.toStdString();
    EXPECT_EQ(exported.skipped, QStringList());
    EXPECT_EQ(exported.count, 3 + 1 + 2 + 1 + 1 + 2); // slots, notes, the alarm, the task, anniversaries

    const core::DataPaths to = test::dataFoldersUnder(root_.file(QStringLiteral("empty")));
    const exchange::ExchangeReport imported = exchange::importCalendar(to, file);
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    // A task starts a program: an imported one is left out, with the program named.
    ASSERT_EQ(imported.skipped.size(), 1);
    EXPECT_TRUE(imported.skipped[0].contains(QStringLiteral("/home/ana/informe semanal.odt")));
    EXPECT_EQ(imported.changed, QStringList());
    EXPECT_TRUE(QDir(to.tasksFolder).isEmpty(QDir::Files)) << "nothing will start the program";
    QDir(to.tasksFolder).removeRecursively();
    QDir(from.tasksFolder).removeRecursively();
    const auto expected = calendarFiles(from);
    const auto got = calendarFiles(to);
    ASSERT_EQ(got.keys(), expected.keys());
    for (const QString& name : expected.keys())
        EXPECT_EQ(got.value(name), expected.value(name)) << name.toStdString();

    // Importing the same file again adds nothing twice.
    ASSERT_TRUE(exchange::importCalendar(to, file).ok);
    EXPECT_EQ(calendarFiles(to), expected);
}

// Each item on its own, as a calendar server keeps it: one object each, named by what it stands
// for, with a UID that stays the same from one call to the next while its content follows the data.
TEST_F(ICalendar, EachItemStandsAloneWithAStableUid)
{
    ASSERT_TRUE(calendar::storeOrDropAgenda(paths_.agendaFolder + QStringLiteral("20261214.dat"),
                                            slotsWith({{6, "Dentista"}, {7, "Café"}}))
                    .ok);
    ASSERT_TRUE(calendar::writeNote(paths_.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Mi nota")).ok);
    writeBytes(paths_.alarmsFolder + QStringLiteral("202612141330.dat"),
               core::encodeText(reminders::editorAlarmContent({"2026", "12", "14", "13", "30"}, QStringLiteral("Llamar"))));
    ASSERT_TRUE(contacts::storeAnniversary(paths_.anniversariesFolder + QStringLiteral("0517.dat"), QStringLiteral("Eva")).ok);

    exchange::ExchangeReport report;
    const QList<exchange::CalendarItem> items = exchange::calendarItems(paths_, stamp_, report);
    QMap<QString, exchange::CalendarItem> byKey;
    for (const exchange::CalendarItem& item : items)
        byKey.insert(item.key, item);
    EXPECT_EQ(
        byKey.keys(),
        QStringList({"agenda/20261214/0900", "agenda/20261214/0930", "alarm/202612141330", "anniversary/0517", "note/20261214"}));
    QSet<QString> uids;
    for (const exchange::CalendarItem& item : items) {
        uids.insert(item.uid);
        EXPECT_TRUE(item.ics.startsWith("BEGIN:VCALENDAR")) << item.key.toStdString();
        EXPECT_EQ(item.ics.count("BEGIN:VEVENT") + item.ics.count("BEGIN:VJOURNAL"), 1) << item.key.toStdString();
        EXPECT_TRUE(item.ics.contains("UID:" + item.uid.toUtf8())) << item.key.toStdString();
    }
    EXPECT_EQ(uids.size(), items.size()) << "every UID is its own";
    EXPECT_TRUE(byKey.value(QStringLiteral("agenda/20261214/0900")).ics.contains("SUMMARY:Dentista"));

    ASSERT_TRUE(calendar::storeOrDropAgenda(paths_.agendaFolder + QStringLiteral("20261214.dat"),
                                            slotsWith({{6, "Dentista a las 9"}, {7, "Café"}}))
                    .ok);
    const QList<exchange::CalendarItem> again = exchange::calendarItems(paths_, stamp_, report);
    for (const exchange::CalendarItem& item : again) {
        EXPECT_EQ(item.uid, byKey.value(item.key).uid) << item.key.toStdString();
        EXPECT_EQ(item.ics == byKey.value(item.key).ics, item.key != QStringLiteral("agenda/20261214/0900"))
            << item.key.toStdString();
    }
}

// Each item taken away by its name and put back from its calendar object gives the same files.
TEST_F(ICalendar, AnItemTakenAwayAndPutBackFromItsObjectGivesTheSameFiles)
{
    ASSERT_TRUE(calendar::storeOrDropAgenda(paths_.agendaFolder + QStringLiteral("20261214.dat"),
                                            slotsWith({{6, "Dentista"}, {35, "Última"}}))
                    .ok);
    ASSERT_TRUE(
        calendar::writeNote(paths_.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Mi nota\ncon dos líneas")).ok);
    writeBytes(paths_.alarmsFolder + QStringLiteral("202612141330.dat"),
               core::encodeText(reminders::editorAlarmContent({"2026", "12", "14", "13", "30"}, QStringLiteral("Llamar"))));
    writeBytes(paths_.tasksFolder + QStringLiteral("202612150800.dat"), core::encodeText(QStringLiteral("/home/ana/x.odt")));
    ASSERT_TRUE(
        contacts::storeAnniversary(paths_.anniversariesFolder + QStringLiteral("0517.dat"), QStringLiteral("Eva\r\nLeo")).ok);
    const QMap<QString, QByteArray> before = calendarFiles(paths_);

    exchange::ExchangeReport report;
    for (const exchange::CalendarItem& item : exchange::calendarItems(paths_, stamp_, report)) {
        EXPECT_EQ(exchange::itemKeyOfUid(item.uid), item.key);
        ASSERT_TRUE(exchange::removeCalendarItem(paths_, item.key).ok) << item.key.toStdString();
        EXPECT_NE(calendarFiles(paths_), before) << item.key.toStdString() << " is gone";
        const exchange::ExchangeReport put = exchange::replaceCalendarItem(paths_, item.ics);
        if (item.key.startsWith(QStringLiteral("task/"))) {
            EXPECT_FALSE(put.ok) << "a task never comes in";
            writeBytes(paths_.tasksFolder + QStringLiteral("202612150800.dat"),
                       core::encodeText(QStringLiteral("/home/ana/x.odt")));
        } else {
            EXPECT_TRUE(put.ok) << item.key.toStdString() << ": " << put.error.toStdString();
        }
        EXPECT_EQ(calendarFiles(paths_), before) << item.key.toStdString();
    }
    EXPECT_TRUE(exchange::removeCalendarItem(paths_, QStringLiteral("note/20300101")).ok) << "one already gone";
    EXPECT_EQ(exchange::itemKeyOfUid(QStringLiteral("abc@google.com")), QString());
    EXPECT_FALSE(exchange::replaceCalendarItem(paths_, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n").ok);
}

TEST_F(ICalendar, EventsOfOtherProgramsGoToTheirSlotsOrNotes)
{
    const exchange::ExchangeReport imported = import(
        ics("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20261214T090000\r\nDTEND:20261214T093000\r\nSUMMARY:Reunión\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20261214T101500\r\nSUMMARY:Café\r\nDESCRIPTION:con Ana\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:3\r\nDTSTART:20261214T053000\r\nSUMMARY:Madrugar\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:4\r\nDTSTART;VALUE=DATE:20261220\r\nDTEND;VALUE=DATE:20261223\r\nSUMMARY:Vacaciones\r\nEND:"
            "VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:5\r\nDTSTART:20261216T230000\r\nDTEND:20261217T010000\r\nSUMMARY:Guardia\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:6\r\nDTSTART:20261218T070000\r\nRRULE:FREQ=WEEKLY;COUNT=5\r\nSUMMARY:Gimnasio\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:7\r\nDTSTART;VALUE=DATE:19800517\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Cumple de Eva\r\nEND:VEVENT\r\n"
            "BEGIN:VTODO\r\nUID:8\r\nSUMMARY:Pagar luz\r\nEND:VTODO\r\n"
            "BEGIN:VJOURNAL\r\nUID:9\r\nDTSTART;VALUE=DATE:20261219\r\nSUMMARY:Diario\r\nDESCRIPTION:Hoy nevó\r\nEND:VJOURNAL\r\n"
            "BEGIN:VEVENT\r\nUID:10\r\nDTSTART:20261214T090000\r\nSUMMARY:Llamar [urgente] a=b\r\nEND:VEVENT\r\n"
            // Control characters cannot be written back to a calendar: they are not taken in.
            "BEGIN:VEVENT\r\nUID:11\r\nDTSTART:20261215T120000\r\nSUMMARY:Infor\x08me\x7f\tfinal\r\nEND:VEVENT\r\n"));
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    EXPECT_EQ(slot("20261215", 12), QStringLiteral("Informe\tfinal"));
    EXPECT_EQ(slot("20261214", 6), QStringLiteral("Reunión / Llamar urgente ab"));
    EXPECT_EQ(note("20261214"), QStringLiteral("10:15 Café\ncon Ana\n05:30 Madrugar"));
    for (const char* day : {"20261220", "20261221", "20261222"})
        EXPECT_EQ(note(day), QStringLiteral("Vacaciones")) << day;
    EXPECT_EQ(note("20261223"), QString()) << "the end of an all-day event is the day after its last";
    EXPECT_EQ(slot("20261216", 34), QStringLiteral("Guardia (hasta el 17/12/2026 a las 01:00)"));
    for (const char* day : {"20261218", "20261225", "20270101", "20270108", "20270115"})
        EXPECT_EQ(slot(day, 2), QStringLiteral("Gimnasio")) << day << ": each of the five times is placed";
    EXPECT_EQ(slot("20270122", 2), QString());
    EXPECT_EQ(contacts::readAnniversary(paths_.anniversariesFolder + QStringLiteral("0517.dat")).value_or(QString()),
              QStringLiteral("Cumple de Eva"));
    EXPECT_EQ(note("20261219"), QStringLiteral("Diario\nHoy nevó"));
    const QString told = (imported.skipped + imported.changed).join(u'\n');
    for (const char* listed : {"Gimnasio", "Pagar luz", "Llamar"})
        EXPECT_TRUE(told.contains(QString::fromUtf8(listed))) << listed << " is told: " << told.toStdString();
}

// What a typical calendar program writes: alarms before the start, a place, a cancelled meeting,
// a weekly repeat with a time left out and one moved. Each comes in, or is listed.
TEST_F(ICalendar, AlarmsPlacesCancellationsAndRepeatsOfOtherProgramsComeInOrAreListed)
{
    const exchange::ExchangeReport imported = import(
        ics("BEGIN:VEVENT\r\nUID:dentist\r\nDTSTART:20261215T093000\r\nDTEND:20261215T100000\r\nSUMMARY:Dentista\r\n"
            "LOCATION:Calle Mayor 3\r\nDESCRIPTION:Traer la radiografía\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDESCRIPTION:Reminder\r\nEND:VALARM\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:cancelled\r\nDTSTART:20261216T110000\r\nSUMMARY:Comité\r\nSTATUS:CANCELLED\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:past\r\nDTSTART:20261212T090000\r\nSUMMARY:Ayer\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT10M\r\nEND:VALARM\r\nEND:VEVENT\r\n"
            // A long description goes to the day's note, the slot keeps the title and place.
            "BEGIN:VEVENT\r\nUID:long\r\nDTSTART:20261217T120000\r\nSUMMARY:Comida\r\nLOCATION:Casa\r\n"
            "DESCRIPTION:Primera línea\\nSegunda línea\r\nEND:VEVENT\r\n"
            // Weekly on Mondays from a year and a half ago, for ever: placed from a year back to two
            // years ahead, one Monday left out, one moved to the Tuesday.
            "BEGIN:VEVENT\r\nUID:weekly\r\nDTSTART:20250602T080000\r\nDTEND:20250602T083000\r\nSUMMARY:Inglés\r\n"
            "RRULE:FREQ=WEEKLY;BYDAY=MO\r\nEXDATE:20261221T080000\r\n"
            "BEGIN:VALARM\r\nTRIGGER;RELATED=END:PT0M\r\nACTION:DISPLAY\r\nEND:VALARM\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:weekly\r\nRECURRENCE-ID:20261228T080000\r\nDTSTART:20261229T090000\r\n"
            "DTEND:20261229T093000\r\nSUMMARY:Inglés (cambiada)\r\nEND:VEVENT\r\n"));
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();

    EXPECT_EQ(slot("20261215", 7), QStringLiteral("Dentista @ Calle Mayor 3: Traer la radiografía"));
    EXPECT_EQ(alarm("202612150915"),
              core::encodeText(QStringLiteral("2026-12-15\t09:15\r\n\r\nDentista @ Calle Mayor 3\r\nTraer la radiografía")));
    EXPECT_EQ(slot("20261216", 10), QString()) << "a cancelled event is not placed";
    EXPECT_FALSE(QFile::exists(paths_.alarmsFolder + QStringLiteral("202612120850.dat"))) << "no alarm in the past";
    EXPECT_EQ(slot("20261217", 12), QStringLiteral("Comida @ Casa"));
    EXPECT_EQ(note("20261217"), QStringLiteral("12:00 Comida @ Casa\nPrimera línea\nSegunda línea"));

    EXPECT_EQ(slot("20251215", 4), QStringLiteral("Inglés")) << "a year back";
    EXPECT_EQ(slot("20251208", 4), QString()) << "more than a year back";
    EXPECT_EQ(slot("20281211", 4), QStringLiteral("Inglés")) << "two years ahead";
    EXPECT_EQ(slot("20281218", 4), QString()) << "more than two years ahead";
    EXPECT_EQ(slot("20261214", 4), QStringLiteral("Inglés"));
    EXPECT_EQ(slot("20261221", 4), QString()) << "the time left out (EXDATE)";
    EXPECT_EQ(slot("20261228", 4), QString()) << "the time moved (RECURRENCE-ID)";
    EXPECT_EQ(slot("20261229", 6), QStringLiteral("Inglés (cambiada)"));
    EXPECT_EQ(slot("20270104", 4), QStringLiteral("Inglés"));
    EXPECT_EQ(alarm("202612140830"), core::encodeText(QStringLiteral("2026-12-14\t08:30\r\n\r\nInglés"))) << "at its end";
    EXPECT_EQ(alarm("202812110830"), core::encodeText(QStringLiteral("2028-12-11\t08:30\r\n\r\nInglés")));

    const QString skipped = imported.skipped.join(u'\n');
    const QString changed = imported.changed.join(u'\n');
    EXPECT_TRUE(skipped.contains(QStringLiteral("«Comité» (16/12/2026): cancelado"))) << skipped.toStdString();
    EXPECT_TRUE(skipped.contains(QStringLiteral("«Ayer»"))) << "its past alarm is listed: " << skipped.toStdString();
    EXPECT_TRUE(changed.contains(QStringLiteral("«Inglés» (02/06/2025): se repite (FREQ=WEEKLY;BYDAY=MO)")))
        << changed.toStdString();
    EXPECT_TRUE(changed.contains(QStringLiteral("13/12/2025"))) << "the bound is told";
    EXPECT_TRUE(changed.contains(QStringLiteral("13/12/2028"))) << "the bound is told";

    // What came in goes out and back into an empty root unchanged.
    const QString exported = root_.file(QStringLiteral("out.ics"));
    ASSERT_TRUE(exchange::exportCalendar(paths_, exported, stamp_).ok);
    const core::DataPaths again = test::dataFoldersUnder(root_.file(QStringLiteral("again")));
    ASSERT_TRUE(exchange::importCalendar(again, exchange::readImportFile(exported), {}, {}, stamp_).ok);
    EXPECT_EQ(calendarFiles(again), calendarFiles(paths_));
}

// A rule that repeats every minute for ever is placed no further than its bound: the import ends.
TEST_F(ICalendar, ARepeatWithoutEndIsPlacedOnlyAsFarAsItsBound)
{
    const exchange::ExchangeReport imported = import(
        ics("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:19700101T000000\r\nRRULE:FREQ=MINUTELY\r\nSUMMARY:Sin fin\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20261214T100000\r\nRRULE:FREQ=SECONDLY;COUNT=999999999\r\n"
            "SUMMARY:Cada segundo\r\nEND:VEVENT\r\n"));
    ASSERT_TRUE(imported.ok);
    const QString skipped = imported.skipped.join(u'\n');
    EXPECT_TRUE(skipped.contains(QStringLiteral("«Sin fin»"))) << skipped.toStdString();
    EXPECT_TRUE(skipped.contains(QStringLiteral("«Cada segundo»"))) << skipped.toStdString();
    EXPECT_FALSE(note("20261214").isEmpty());
}

TEST_F(ICalendar, TimesInOtherZonesArePlacedAtTheirLocalTime)
{
    const exchange::ExchangeReport imported = import(
        ics("BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:STANDARD\r\nDTSTART:19701101T020000\r\n"
            "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\nEND:STANDARD\r\n"
            "BEGIN:DAYLIGHT\r\nDTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nTZOFFSETFROM:-0500\r\n"
            "TZOFFSETTO:-0400\r\nTZNAME:EDT\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
            "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;TZID=America/New_York:20261214T090000\r\nSUMMARY:Nueva York\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20261215T120000Z\r\nSUMMARY:Mediodía UTC\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;TZID=Mars/Olympus_Mons:20261216T100000\r\nSUMMARY:Marte\r\nEND:VEVENT\r\n"));
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    // 09:00 in New York in December is 14:00 UTC.
    struct Expected {
        QDateTime local;
        const char* text;
    };
    for (const Expected& e : {Expected{QDateTime(QDate(2026, 12, 14), QTime(14, 0), Qt::UTC).toLocalTime(), "Nueva York"},
                              Expected{QDateTime(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC).toLocalTime(), "Mediodía UTC"}}) {
        const QString day = calendar::dateKey(e.local.date());
        const QTime time = e.local.time();
        const QString where = time >= QTime(6, 0) && time.minute() % 30 == 0
            ? calendar::readAgenda(paths_.agendaFolder + day + QStringLiteral(".dat"))
                  .value((time.hour() - 6) * 2 + time.minute() / 30)
            : calendar::readNote(paths_.notesFolder + day + QStringLiteral(".dat"));
        EXPECT_TRUE(where.contains(QString::fromUtf8(e.text))) << e.text << " at " << e.local.toString().toStdString();
    }
    EXPECT_EQ(slot("20261216", 8), QStringLiteral("Marte"));
    EXPECT_TRUE(imported.changed.join(u'\n').contains(QStringLiteral("Marte"))) << "an unknown zone is told";
}

TEST_F(ICalendar, NothingThereIsOverwritten)
{
    ASSERT_TRUE(
        calendar::storeOrDropAgenda(paths_.agendaFolder + QStringLiteral("20261214.dat"), slotsWith({{6, "Dentista"}})).ok);
    ASSERT_TRUE(calendar::writeNote(paths_.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Mi nota")).ok);
    const QByteArray alarm = core::encodeText(QStringLiteral("2026-12-14\t13:30\r\n\r\nMi alarma"));
    writeBytes(paths_.alarmsFolder + QStringLiteral("202612141330.dat"), alarm);
    const exchange::ExchangeReport imported = import(
        ics("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20261214T090000\r\nSUMMARY:Reunión\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20261214T101500\r\nSUMMARY:Café\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:3\r\nDTSTART:20261214T133000\r\nSUMMARY:Otra\r\nDESCRIPTION:2026-12-14\\t13:30\\n\\nOtra\r\n"
            "X-VAREN-KIND:alarm\r\nEND:VEVENT\r\n"));
    ASSERT_TRUE(imported.ok);
    EXPECT_EQ(slot("20261214", 6), QStringLiteral("Dentista / Reunión"));
    EXPECT_EQ(note("20261214"), QStringLiteral("Mi nota\n10:15 Café"));
    EXPECT_EQ(readBytes(paths_.alarmsFolder + QStringLiteral("202612141330.dat")), alarm);
    EXPECT_TRUE(imported.skipped.join(u'\n').contains(QStringLiteral("Otra")));
}

TEST_F(ICalendar, BadFilesAreRefusedOrToldAndLoseNothing)
{
    ASSERT_TRUE(calendar::writeNote(paths_.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Mi nota")).ok);
    const QString longLine
        = ics(("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20261214T100000\r\nSUMMARY:" + std::string(10000, 'x') + "\r\nEND:VEVENT\r\n")
                  .c_str());
    const struct {
        const char* what;
        QByteArray bytes;
        bool refused;
        const char* told;
    } cases[] = {
        {"empty", "", true, nullptr},
        {"binary",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0\0",
                    12),
         true, nullptr},
        {"text that is no calendar", "hello world\r\n", true, nullptr},
        {"Latin-1",
         ics("").toUtf8().replace(
             "END:VCALENDAR",
             "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20261214T110000\r\nSUMMARY:Caf\xe9\r\nEND:VEVENT\r\nEND:VCALENDAR"),
         false, "Windows-1252"},
        {"a line of 10 000 characters", longLine.toUtf8(), false, nullptr},
        {"an event without a start", ics("BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Sin fecha\r\nEND:VEVENT\r\n").toUtf8(), false,
         "Sin fecha"},
        {"a date that is none",
         ics("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:2026XX14T110000\r\nSUMMARY:Mala\r\nEND:VEVENT\r\n").toUtf8(), false, "Mala"},
        // libical writes no year after 3000: such an item could not be exported again.
        {"a year after 3000", ics("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:30011214T110000\r\nSUMMARY:Lejos\r\nEND:VEVENT\r\n").toUtf8(),
         false, "Lejos"},
        // Looking up the summary moved libical's cursor back to the first property: the import
        // told the same error for ever.
        {"a line that is no property, after the summary",
         ics("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20261214T120000\r\nSUMMARY:Rota\r\nDESCRIPTIja\r\nEND:VEVENT\r\n").toUtf8(), false,
         "Rota"},
    };
    for (const auto& c : cases) {
        writeBytes(file_, c.bytes);
        const exchange::ExchangeReport imported = exchange::importCalendar(paths_, file_);
        EXPECT_EQ(!imported.ok, c.refused) << c.what << ": " << imported.error.toStdString();
        if (c.refused) {
            EXPECT_FALSE(imported.error.isEmpty()) << c.what;
        }
        if (c.told) {
            EXPECT_TRUE((imported.skipped + imported.changed).join(u'\n').contains(QString::fromLatin1(c.told)))
                << c.what << ": " << (imported.skipped + imported.changed).join(u'\n').toStdString();
        }
        EXPECT_TRUE(note("20261214").startsWith(QStringLiteral("Mi nota"))) << c.what;
    }
    EXPECT_EQ(slot("20261214", 8), QString(10000, u'x'));
    EXPECT_EQ(slot("20261214", 10), QStringLiteral("Café"));

    // 100 MB is refused before it is read.
    QFile huge(file_);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(100LL * 1024 * 1024));
    huge.close();
    const exchange::ExchangeReport tooLarge = exchange::importCalendar(paths_, file_);
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_TRUE(tooLarge.error.contains(QStringLiteral("100 MB"))) << tooLarge.error.toStdString();
    QFile::remove(file_);
}

} // namespace

TEST_F(ICalendar, ANoteOfAYearTheCalendarCannotWriteIsToldNotWrittenAsNoDate)
{
    ASSERT_TRUE(calendar::writeNote(paths_.notesFolder + QStringLiteral("40531230.dat"), QStringLiteral("Lejos")).ok);
    ASSERT_TRUE(calendar::writeNote(paths_.notesFolder + QStringLiteral("30001230.dat"), QStringLiteral("Cerca")).ok);
    const exchange::ExchangeReport exported
        = exchange::exportCalendar(paths_, file_, QDateTime(QDate(2026, 12, 13), QTime(12, 0)));
    ASSERT_TRUE(exported.ok) << exported.error.toStdString();
    EXPECT_EQ(exported.count, 1);
    ASSERT_EQ(exported.skipped.size(), 1);
    EXPECT_TRUE(exported.skipped.first().contains(QStringLiteral("40531230.dat"))) << exported.skipped.first().toStdString();
    const QByteArray written = readBytes(file_);
    EXPECT_TRUE(written.contains("DTSTART;VALUE=DATE:30001230"));
    EXPECT_FALSE(written.contains("00000000"));
}

// A day no screen of the calendar reaches (before the year 1000) or that no calendar file can hold
// (after 3000) is refused with its year, never written where nothing would show it.
TEST_F(ICalendar, ItemsOfYearsTheCalendarCannotShowAreRefusedAndListed)
{
    const exchange::ExchangeReport imported
        = import(ics("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:00010101T090000\r\nSUMMARY:Antiguo\r\nEND:VEVENT\r\n"
                     "BEGIN:VJOURNAL\r\nUID:2\r\nDTSTART;VALUE=DATE:09991231\r\nSUMMARY:Diario viejo\r\nEND:VJOURNAL\r\n"
                     "BEGIN:VEVENT\r\nUID:3\r\nDTSTART:10000101T093000\r\nSUMMARY:Primero\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nUID:4\r\nDTSTART:30011231T100000\r\nSUMMARY:Lejano\r\nEND:VEVENT\r\n"));
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    EXPECT_EQ(slot("10000101", 7), QStringLiteral("Primero")) << "the first year the calendar shows is taken";
    for (const char* day : {"00010101", "09991231", "30011231"}) {
        EXPECT_FALSE(QFileInfo::exists(paths_.agendaFolder + QString::fromLatin1(day) + QStringLiteral(".dat"))) << day;
        EXPECT_FALSE(QFileInfo::exists(paths_.notesFolder + QString::fromLatin1(day) + QStringLiteral(".dat"))) << day;
    }
    const QString told = imported.skipped.join(u'\n');
    for (const char* listed : {"Antiguo", "Diario viejo", "Lejano", " 1 ", " 999 ", " 3001 "})
        EXPECT_TRUE(told.contains(QString::fromUtf8(listed))) << listed << " is told: " << told.toStdString();
}

// With the agenda clean-up on, what an import puts in the agendas of past days would go at the
// next start: each such slot is listed, and those of today and later are not.
TEST_F(ICalendar, SlotsOfPastDaysAreListedAsTheCleanUpWillDeleteThem)
{
    exchange::ExchangeReport imported
        = import(ics("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20261212T090000\r\nSUMMARY:Ayer\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20261213T180000\r\nSUMMARY:Hoy\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nUID:3\r\nDTSTART:20261101T103000\r\nSUMMARY:Noviembre\r\nEND:VEVENT\r\n"
                     "BEGIN:VJOURNAL\r\nUID:4\r\nDTSTART;VALUE=DATE:20261201\r\nSUMMARY:Nota pasada\r\nEND:VJOURNAL\r\n"));
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    const QStringList before = imported.changed;
    exchange::tellAgendaCleanup(imported, stamp_.date());
    const QStringList added = imported.changed.mid(before.size());
    ASSERT_EQ(added.size(), 2) << added.join(u'|').toStdString();
    EXPECT_TRUE(added.join(u'|').contains(QStringLiteral("12/12/2026 a las 09:00"))) << added.join(u'|').toStdString();
    EXPECT_TRUE(added.join(u'|').contains(QStringLiteral("01/11/2026 a las 10:30"))) << added.join(u'|').toStdString();
}

TEST_F(ICalendar, ATimeZoneNoRealZoneHasIsLeftOutAndItsItemsStillComeIn)
{
    // Rules libical would work out change by change up to the item's moment, for ever; each
    // refused zone is named, and its items are taken at the time they say.
    const QDir corpus(QStringLiteral(VAREN_SOURCE_DIR "/fuzz/corpus/icalendar"));
    const QStringList hostile = corpus.entryList({QStringLiteral("time-zone-*.ics")});
    ASSERT_EQ(hostile.size(), 4);
    for (const QString& name : hostile) {
        writeBytes(file_, readBytes(corpus.filePath(name)));
        const exchange::ExchangeReport imported = exchange::importCalendar(paths_, file_);
        ASSERT_TRUE(imported.ok) << name.toStdString();
        EXPECT_TRUE(imported.skipped.join(u'\n').contains(QStringLiteral("«Evil»"))) << name.toStdString();
        EXPECT_EQ(imported.count, 1) << name.toStdString();
    }
}

TEST_F(ICalendar, AnImportNeverWritesAFileItsReaderWouldRefuse)
{
    // Thousands of anniversaries of one day and an alarm's text of 300 KB: what would pass the
    // readers' limits is left out and listed, and the day's own text stays readable.
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
    for (int k = 0; k < 12000; ++k)
        ics += "BEGIN:VEVENT\r\nUID:a" + QByteArray::number(k)
            + "\r\nDTSTART;VALUE=DATE:20261225\r\nRRULE:FREQ=YEARLY\r\n"
              "SUMMARY:Anniversary number "
            + QByteArray::number(k) + " " + QByteArray(80, 'x') + "\r\nEND:VEVENT\r\n";
    ics += "BEGIN:VEVENT\r\nUID:alarm\r\nDTSTART:20261224T100000\r\nSUMMARY:x\r\nX-VAREN-KIND:alarm\r\nDESCRIPTION:"
        + QByteArray(300 * 1024, 'a') + "\r\nEND:VEVENT\r\n";
    ics += "END:VCALENDAR\r\n";
    writeBytes(paths_.anniversariesFolder + QStringLiteral("1225.dat"), "Navidad");
    writeBytes(file_, ics);
    const exchange::ExchangeReport imported = exchange::importCalendar(paths_, file_);
    ASSERT_TRUE(imported.ok);
    EXPECT_GT(imported.skipped.size(), 1);
    const std::optional<QString> day = contacts::readAnniversary(paths_.anniversariesFolder + QStringLiteral("1225.dat"));
    ASSERT_TRUE(day) << "the day's file is one the reader takes";
    EXPECT_TRUE(day->startsWith(QStringLiteral("Navidad")));
    EXPECT_TRUE(QDir(paths_.alarmsFolder).isEmpty(QDir::Files));
}

namespace {

// Lines of a calendar object without their line ends, folds undone.
QStringList contentLines(const QByteArray& ics)
{
    return QString::fromUtf8(ics).replace(QStringLiteral("\r\n "), QString()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
}

const QByteArray phonesVersion
    = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:agenda-20261214-0900@varen\r\n"
      "DTSTART:20261214T090000\r\nDURATION:PT30M\r\nSUMMARY:Dentista\r\nX-PHONE-COLOUR:azul\r\n"
      "BEGIN:VALARM\r\nACTION:DISPLAY\r\nSUMMARY:Aviso\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n";

} // namespace

// Written over another program's version: what this program writes replaces what it says (an end
// of its own stands for their length), everything else of theirs stays; a summary alone changes
// only the event's own, not an alarm's.
TEST(CalendarObjects, AnEditGoesOverTheServersVersionKeepingWhatThisProgramDoesNotWrite)
{
    const QByteArray ours = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:agenda-20261214-0900@varen\r\n"
                            "DTSTART:20261214T091500\r\nDTEND:20261214T094500\r\nSUMMARY:Dentista tarde\r\nEND:VEVENT\r\n"
                            "END:VCALENDAR\r\n";
    const std::optional<QByteArray> merged = exchange::withOwnProperties(phonesVersion, ours);
    ASSERT_TRUE(merged);
    const QStringList lines = contentLines(*merged);
    for (const char* kept : {"DTSTART:20261214T091500", "DTEND:20261214T094500", "SUMMARY:Dentista tarde", "X-PHONE-COLOUR:azul",
                             "TRIGGER:-PT15M", "SUMMARY:Aviso", "PRODID:-//phone//EN"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(kept))) << kept << " in\n" << merged->toStdString();
    for (const char* gone : {"DURATION:PT30M", "SUMMARY:Dentista", "DTSTART:20261214T090000"})
        EXPECT_FALSE(lines.contains(QString::fromUtf8(gone))) << gone << " in\n" << merged->toStdString();
    QByteArray journal = ours;
    EXPECT_FALSE(exchange::withOwnProperties(phonesVersion, journal.replace("VEVENT", "VJOURNAL"))) << "another kind of item";

    const std::optional<QByteArray> retitled = exchange::withEventSummary(phonesVersion, QStringLiteral("Dentista, con Eva"));
    ASSERT_TRUE(retitled);
    EXPECT_EQ(*retitled, QByteArray(phonesVersion).replace("SUMMARY:Dentista\r\n", "SUMMARY:Dentista\\, con Eva\r\n"));
    QByteArray untitled = phonesVersion;
    untitled.replace("SUMMARY:Dentista\r\n", "");
    EXPECT_TRUE(
        contentLines(*exchange::withEventSummary(untitled, QStringLiteral("Nuevo"))).contains(QStringLiteral("SUMMARY:Nuevo")));
    EXPECT_FALSE(exchange::withEventSummary("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", QStringLiteral("x")));
}

namespace {

// The cutting that lets a large calendar be parsed a batch at a time: each outer component of
// each calendar is a piece whole (its alarms within it), zones apart, whatever the letter case.
TEST(CalendarPieces, EachCalendarIsCutIntoItsZonesAndItsItems)
{
    const QByteArray text = "junk before\r\n"
                            "begin:vcalendar\r\nVERSION:2.0\r\n"
                            "BEGIN:VTIMEZONE\r\nTZID:X\r\nBEGIN:STANDARD\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
                            "BEGIN:VEVENT\r\nUID:1\r\nBEGIN:VALARM\r\nEND:VALARM\r\nEND:VEVENT\r\n"
                            "Begin:VTodo\nUID:2\nEnd:VTodo\n"
                            "END:VCALENDAR\r\n"
                            "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:3\r\nRECURRENCE-ID:20261214T090000\r\nSUMMARY:cut";
    const QList<exchange::CalendarPieces> calendars = exchange::cutCalendars(text);
    ASSERT_EQ(calendars.size(), 2);
    ASSERT_EQ(calendars[0].zones.size(), 1);
    EXPECT_TRUE(calendars[0].zones[0].startsWith("BEGIN:VTIMEZONE") && calendars[0].zones[0].endsWith("END:VTIMEZONE\r\n"));
    ASSERT_EQ(calendars[0].items.size(), 2);
    EXPECT_EQ(calendars[0].items[0], QByteArrayView("BEGIN:VEVENT\r\nUID:1\r\nBEGIN:VALARM\r\nEND:VALARM\r\nEND:VEVENT\r\n"));
    EXPECT_EQ(calendars[0].items[1], QByteArrayView("Begin:VTodo\nUID:2\nEnd:VTodo\n"));
    ASSERT_EQ(calendars[1].items.size(), 1) << "an item cut short by the end of the file is still one";
    EXPECT_TRUE(exchange::hasProperty(calendars[1].items[0], "recurrence-id"));
    EXPECT_FALSE(exchange::hasProperty(calendars[0].items[0], "RECURRENCE-ID"));

    EXPECT_TRUE(exchange::cutCalendars("BEGIN:VCARD\r\nEND:VCARD\r\n").isEmpty());
}

} // namespace
