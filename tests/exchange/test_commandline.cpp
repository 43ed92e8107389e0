// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/backupkeeper.h"
#include "exchange/commandline.h"
#include "exchange/exchangereport.h"
#include "platform/singleinstance.h"
#include "platform/windowsfolders.h"

#include "../support/scripted.h"
#include "../support/temproot.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace varen;

struct CommandRun {
    int status = -1;
    QString out;
    QString err;
};

CommandRun run(const QStringList& arguments, const QByteArray& standardInput = {})
{
    CommandRun result;
    QByteArray input = standardInput;
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = exchange::runCommandLine(QStringList{QStringLiteral("varen")} + arguments, in, out, err);
    return result;
}

TEST(CommandLine, KnowsItsRequestsAndNothingElse)
{
    const struct {
        QStringList arguments;
        bool request;
    } cases[] = {
        {{"varen"}, false},
        {{"varen", "--backup"}, true},
        {{"varen", "-backup"}, false},
        {{"varen", "--export-ical", "x.ics"}, true},
        {{"varen", "--import-ical", "x.ics"}, true},
        {{"varen", "--export-vcard", "x.vcf"}, true},
        {{"varen", "--import-vcard", "x.vcf"}, true},
        {{"varen", "x.ics"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exchange::asksForCommandLine(c.arguments), c.request) << c.arguments.join(u' ').toStdString();
}

TEST(CommandLine, BackupWritesASnapshotAndPrintsWhere)
{
    test::TempRoot root;
    test::writeBytes(root.file(QStringLiteral("dorvanel/dorvnota/20261213.dat")), "nota");
    const CommandRun done = run({QStringLiteral("--backup")});
    ASSERT_EQ(done.status, 0) << done.err.toStdString();
    const QString printed = done.out.trimmed();
    EXPECT_TRUE(printed.startsWith(QDir::toNativeSeparators(root.file(QStringLiteral("backups/snapshot-")))))
        << printed.toStdString();
    EXPECT_TRUE(QFileInfo(printed).isFile());
}

TEST(CommandLine, FailuresEndNonZeroWithAMessage)
{
    test::TempRoot root;
    const struct {
        const char* what;
        QStringList arguments;
        int status;
    } cases[] = {
        {"no request", {}, exchange::commandMisused},
        {"unknown request", {"--restore-everything"}, exchange::commandMisused},
        {"a file missing", {"--export-ical"}, exchange::commandMisused},
        {"one word too many", {"--backup", "now"}, exchange::commandMisused},
    };
    for (const auto& c : cases) {
        const CommandRun done = run(c.arguments);
        EXPECT_EQ(done.status, c.status) << c.what;
        EXPECT_FALSE(done.err.isEmpty()) << c.what;
    }

    test::writeBytes(root.file(QStringLiteral("backups")), "a file where the folder should be");
    const CommandRun blocked = run({QStringLiteral("--backup")});
    EXPECT_EQ(blocked.status, exchange::commandFailed);
    EXPECT_TRUE(blocked.err.contains(QStringLiteral("backups"))) << blocked.err.toStdString();
}

TEST(CommandLine, ContactsTravelThroughAFileAndAnImportKeepsASnapshotFirst)
{
    test::TempRoot from;
    test::writeBytes(from.file(QStringLiteral("dorvanel/dorvfono/itemB.dat")), "[BEA]\r\na=5b=c=d=e=f=g=h=i=j=k=l=m=n=");
    const QString card = from.file(QStringLiteral("book.vcf"));
    const CommandRun exported = run({QStringLiteral("--export-vcard"), card});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();

    test::TempRoot to;
    const CommandRun missing = run({QStringLiteral("--import-vcard"), to.file(QStringLiteral("none.vcf"))});
    EXPECT_EQ(missing.status, exchange::commandFailed);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("none.vcf")));
    EXPECT_FALSE(QFileInfo::exists(to.file(QStringLiteral("backups")))) << "nothing to import, no snapshot";

    const CommandRun imported = run({QStringLiteral("--import-vcard"), card});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_EQ(test::readBytes(to.file(QStringLiteral("dorvanel/dorvfono/itemB.dat"))),
              test::readBytes(from.file(QStringLiteral("dorvanel/dorvfono/itemB.dat"))));
    const QStringList snapshots = QDir(to.file(QStringLiteral("backups"))).entryList({QStringLiteral("*-import.tar.gz")});
    EXPECT_EQ(snapshots.size(), 1);
}

TEST(CommandLine, AnImportItRefusesLeavesNoSnapshotBehind)
{
    test::TempRoot root;
    const QString tooLarge = root.file(QStringLiteral("huge.ics"));
    test::writeBytes(tooLarge, "BEGIN:VCALENDAR\r\n");
    QFile(tooLarge).resize(exchange::largestImportBytes + 1);
    const struct {
        const char* what;
        const char* option;
        QString file;
        QByteArray bytes; // written to the file, or given on standard input for "-"
        int status = exchange::commandFailed;
    } cases[] = {
        {"empty", "--import-ical", root.file(QStringLiteral("empty.ics")), "  \r\n"},
        {"binary", "--import-vcard", root.file(QStringLiteral("photo.vcf")), QByteArray("BEGIN:VCARD\0\x01\x02", 14)},
        {"not iCalendar", "--import-ical", root.file(QStringLiteral("letter.ics")), "Dear friend,\r\nsee you soon.\r\n"},
        // Listed line by line, not refused; but with no card there is nothing to write.
        {"no card", "--import-vcard", root.file(QStringLiteral("letter.vcf")), "Dear friend,\r\n", 0},
        {"too large", "--import-ical", tooLarge, {}},
        {"empty standard input", "--import-vcard", QStringLiteral("-"), {}},
        {"too large on standard input", "--import-ical", QStringLiteral("-"), QByteArray(exchange::largestImportBytes + 1, 'x')},
    };
    for (const auto& c : cases) {
        if (c.file != QStringLiteral("-") && c.file != tooLarge)
            test::writeBytes(c.file, c.bytes);
        const CommandRun refused
            = run({QString::fromLatin1(c.option), c.file}, c.file == QStringLiteral("-") ? c.bytes : QByteArray());
        EXPECT_EQ(refused.status, c.status) << c.what;
        EXPECT_FALSE((c.status == 0 ? refused.out : refused.err).isEmpty()) << c.what << ": nothing was said";
        EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("backups")))) << c.what << ": a snapshot was left";
        EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("dorvanel/dorvfono")))
                     && !QDir(root.file(QStringLiteral("dorvanel/dorvfono"))).isEmpty())
            << c.what;
    }
}

TEST(CommandLine, ADashIsStandardOutputForExportsAndStandardInputForImports)
{
    test::TempRoot from;
    test::writeBytes(from.file(QStringLiteral("dorvanel/dorvfono/itemB.dat")), "[BEA]\r\na=5b=c=d=e=f=g=h=i=j=k=l=m=n=");
    test::writeBytes(from.file(QStringLiteral("dorvanel/dorvnota/20261213.dat")), "Nota del dia");
    const CommandRun cards = run({QStringLiteral("--export-vcard"), QStringLiteral("-")});
    ASSERT_EQ(cards.status, 0) << cards.err.toStdString();
    EXPECT_TRUE(cards.out.startsWith(QStringLiteral("BEGIN:VCARD"))) << "the document alone on standard output";
    EXPECT_TRUE(cards.out.trimmed().endsWith(QStringLiteral("END:VCARD")));
    EXPECT_FALSE(cards.err.isEmpty()) << "the report goes to standard error";
    const CommandRun calendar = run({QStringLiteral("--export-ical"), QStringLiteral("-")});
    ASSERT_EQ(calendar.status, 0) << calendar.err.toStdString();
    EXPECT_TRUE(calendar.out.startsWith(QStringLiteral("BEGIN:VCALENDAR")));
    EXPECT_TRUE(calendar.out.contains(QStringLiteral("Nota del dia")));

    test::TempRoot to;
    const CommandRun importedCards = run({QStringLiteral("--import-vcard"), QStringLiteral("-")}, cards.out.toUtf8());
    ASSERT_EQ(importedCards.status, 0) << importedCards.err.toStdString();
    EXPECT_EQ(test::readBytes(to.file(QStringLiteral("dorvanel/dorvfono/itemB.dat"))),
              test::readBytes(from.file(QStringLiteral("dorvanel/dorvfono/itemB.dat"))));
    const CommandRun importedCalendar = run({QStringLiteral("--import-ical"), QStringLiteral("-")}, calendar.out.toUtf8());
    ASSERT_EQ(importedCalendar.status, 0) << importedCalendar.err.toStdString();
    EXPECT_EQ(test::readBytes(to.file(QStringLiteral("dorvanel/dorvnota/20261213.dat"))), QByteArray("Nota del dia"));
    EXPECT_FALSE(QDir(to.file(QStringLiteral("backups"))).entryList({QStringLiteral("*-import.tar.gz")}).isEmpty());
}

// The agenda clean-up (on unless turned off) deletes past days' agendas at the next start: an
// import says which of the slots it filled go then.
TEST(CommandLine, AnImportListsThePastSlotsTheAgendaCleanUpWillDelete)
{
    const QByteArray calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                                "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20200102T090000\r\nSUMMARY:Pasado\r\nEND:VEVENT\r\n"
                                "END:VCALENDAR\r\n";
    for (const bool cleanUp : {true, false}) {
        test::TempRoot root;
        if (!cleanUp)
            test::writeBytes(root.file(QStringLiteral("registry/HKCU.reg")),
                             "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]"
                             "\r\n\"AgendaMantener\"=\"0\"\r\n");
        const CommandRun imported = run({QStringLiteral("--import-ical"), QStringLiteral("-")}, calendar);
        ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
        EXPECT_EQ(imported.out.contains(QStringLiteral("02/01/2020")), cleanUp) << cleanUp << ": " << imported.out.toStdString();
    }
}

TEST(CommandLine, RefusesWhileTheOrganiserIsOpenOnTheRoot)
{
    test::TempRoot root;
    // The organiser holds this lock for as long as it runs on the root.
    const platform::SingleInstanceLock organiser(platform::windowsFolders().drive + QStringLiteral("varen.lock"));
    ASSERT_TRUE(organiser.acquired());
    // The organiser speaks Spanish on this root: so do the refusals, which say where the open
    // organiser does the same.
    test::writeBytes(root.file(QStringLiteral("registry/HKCU.reg")),
                     "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"
                     "\"Idioma\"=\"0\"\r\n");
    const CommandRun refused = run({QStringLiteral("--backup")});
    EXPECT_EQ(refused.status, exchange::organiserIsOpen);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Herramientas > Configuración > Copias de Seguridad…")))
        << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("backups")))) << "nothing was written";
    test::writeBytes(root.file(QStringLiteral("in.ics")), "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    for (const char* request : {"--import-ical", "--export-vcard"}) {
        const CommandRun exchange = run({QString::fromLatin1(request), root.file(QStringLiteral("in.ics"))});
        EXPECT_EQ(exchange.status, exchange::organiserIsOpen) << request;
        EXPECT_TRUE(exchange.err.contains(QStringLiteral("menú Archivo, Importar… o Exportar…"))) << exchange.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("backups")))) << "nothing was written";
}

// The refusal says who holds the data, in the language the organiser speaks on the root (read
// only once the root is open): the organiser's window, with where it does the same, or another
// request of the command line, which is only waited for.
TEST(CommandLine, TheRefusalSaysWhoHoldsTheRootInItsLanguage)
{
    const struct {
        QByteArray holder;
        const char* said;
        const char* hint; // none for another request
    } holders[] = {
        {"window", "The calendar is open on this data", "With the calendar open: Tools > Configuration > Backups…"},
        {"request", "Another command-line request is using this data", nullptr},
    };
    for (const auto& holder : holders) {
        test::TempRoot root;
        test::writeBytes(root.file(QStringLiteral("registry/HKCU.reg")),
                         "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"
                         "\"Idioma\"=\"1\"\r\n");
        const platform::SingleInstanceLock held(platform::windowsFolders().drive + QStringLiteral("varen.lock"), holder.holder);
        ASSERT_TRUE(held.held());
        const CommandRun refused = run({QStringLiteral("--backup")});
        EXPECT_EQ(refused.status, exchange::organiserIsOpen) << holder.holder.constData();
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(holder.said))) << refused.err.toStdString();
        if (holder.hint)
            EXPECT_TRUE(refused.err.contains(QString::fromUtf8(holder.hint))) << refused.err.toStdString();
        else
            EXPECT_FALSE(refused.err.contains(QStringLiteral("With the calendar open"))) << refused.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("backups")))) << "nothing was written";
    }
}

TEST(CommandLine, RefusesWhenTheLockCannotBeTaken)
{
    test::TempRoot root;
    // A folder where the lock file should be: no lock can be taken, so nothing may be written.
    ASSERT_TRUE(QDir().mkpath(platform::windowsFolders().drive + QStringLiteral("varen.lock")));
    const CommandRun refused = run({QStringLiteral("--backup")});
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("varen.lock"))) << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("backups")))) << "nothing was written";
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("dorvanel")))) << "no folder was made";
}

TEST(CommandLine, AnImportWhoseWritesFailEndsNonZeroAndCountsOnlyWhatWasStored)
{
    test::TempRoot root;
    const QString file = root.file(QStringLiteral("in.ics"));
    test::writeBytes(file,
                     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                     "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20261220\r\nSUMMARY:Fiesta\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20261221T100000\r\nSUMMARY:Dentista\r\nEND:VEVENT\r\n"
                     "END:VCALENDAR\r\n");
    // The agenda cannot be written: a file where its folder should be.
    test::writeBytes(root.file(QStringLiteral("dorvanel/dorvagen")), "not a folder");
    const CommandRun imported = run({QStringLiteral("--import-ical"), file});
    EXPECT_EQ(imported.status, exchange::commandFailed);
    EXPECT_TRUE(imported.out.contains(QStringLiteral("Done: 1")) || imported.out.contains(QStringLiteral("Hecho: 1")))
        << imported.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(root.file(QStringLiteral("dorvanel/dorvnota/20261220.dat"))));
}

} // namespace
