// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textcodec.h"
#include "exchange/backupkeeper.h"
#include "exchange/fileexchangecommands.h"
#include "exchange/frminforme.h"

#include "../support/calendarroot.h"
#include "../support/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// Tests the four import and export items of the File menu, with files picked through the fixture's
// scripted dialogs. An import runs off the window's thread behind a modal progress dialog and ends
// with a report window, whose text reportShown splits into lines and reportOnceDone waits for; an
// export writes and reports at once. The cases cover keeping what was typed in the open day, the
// report lines, the snapshot taken before an import, cancelling a large import, an export that
// fails, contacts arriving only after the notebook has closed, refused files, and a file opened
// with the program imported by what it holds. The journal gives one note on 12 December, and the
// to-do is left out and reported.
const QByteArray calendarFile = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Otro//ES\r\n"
                                "BEGIN:VJOURNAL\r\nUID:1\r\nDTSTART;VALUE=DATE:20261212\r\nSUMMARY:Importado\r\nEND:VJOURNAL\r\n"
                                "BEGIN:VTODO\r\nUID:2\r\nSUMMARY:Pagar luz\r\nEND:VTODO\r\n"
                                "END:VCALENDAR\r\n";
// One contact with a name and a phone.
const QByteArray contactsFile = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana Pérez\r\nTEL:555 123\r\nEND:VCARD\r\n";

exchange::FileExchangeCommands& commandsOf(const Fixture& f) { return f.commands<exchange::FileExchangeCommands>(); }

// An empty list means no report is shown, whether the window was never made or is hidden.
QStringList reportShown(const Fixture& f)
{
    exchange::frmInforme* report = commandsOf(f).reportWindow();
    if (!report || !report->isVisible())
        return {};
    return report->txtInforme->toPlainText().split(u'\n');
}

// An import runs off the window's thread: its report comes once it has ended.
QStringList reportOnceDone(const Fixture& f)
{
    // Waits up to 20 seconds for the background import to put up its report.
    if (!QTest::qWaitFor([&] { return !reportShown(f).isEmpty(); }, 20000))
        return {}; // no report: the caller's comparison fails
    return reportShown(f);
}

int snapshotsOf(const Fixture& f, exchange::SnapshotReason reason)
{
    int count = 0;
    // Counts the snapshots of one reason, through a fresh keeper over the fixture's paths and
    // clock.
    for (const exchange::SnapshotInfo& info : exchange::BackupKeeper::forPaths(f.paths, f.clock).snapshots())
        count += info.reason == reason ? 1 : 0;
    return count;
}

} // namespace

class FileExchangeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFourItemsSitInTheFileMenuInTheLanguageOfTheWindow()
    {
        Fixture f;
        f.load();
        const QMenu* file = f.window->menus().menu(QStringLiteral("mnuArchivo"));
        const struct {
            const char* item;
            const char* spanish;
            const char* english;
        } items[] = {
            {"mnuImportarIcal", "Importar Calendario (iCalendar)…", "Import Calendar (iCalendar)…"},
            {"mnuExportarIcal", "Exportar Calendario (iCalendar)…", "Export Calendar (iCalendar)…"},
            {"mnuImportarVcard", "Importar Contactos (vCard)…", "Import Contacts (vCard)…"},
            {"mnuExportarVcard", "Exportar Contactos (vCard)…", "Export Contacts (vCard)…"},
        };
        // Each item must be in the File menu and start out in Spanish.
        for (const auto& item : items) {
            QAction* action = f.action(item.item);
            QVERIFY2(action && file->actions().contains(action), item.item);
            QCOMPARE(action->text(), QString::fromUtf8(item.spanish));
        }
        f.action("mnuIngles")->trigger();
        for (const auto& item : items)
            QTRY_COMPARE(f.action(item.item)->text(), QString::fromUtf8(item.english));
    }

    void anImportKeepsWhatWasTypedAddsToTheOpenDayAndReportsEveryLine()
    {
        Fixture f;
        // The "../" puts the input file beside the contacts folder, outside the program's data.
        test::writeBytes(f.paths.contactsFolder + QStringLiteral("../in.ics"), calendarFile);
        f.load();
        f.openDay(12);
        Fixture::type(f.note(), QStringLiteral("escrito"));
        f.dialogs.files << f.paths.contactsFolder + QStringLiteral("../in.ics");
        f.action("mnuImportarIcal")->trigger();
        // The progress dialog exists and is modal right after the trigger, while the import is
        // still running.
        QVERIFY(commandsOf(f).importProgress() && commandsOf(f).importProgress()->isModal());
        const QStringList report = reportOnceDone(f);

        // The stored note begins with the unsaved typed text and then takes the imported one.
        const QString stored = core::decodeText(test::readBytes(f.noteFile("20261212")));
        QVERIFY2(stored.startsWith(QStringLiteral("escrito")), qPrintable(stored));
        QVERIFY2(stored.contains(QStringLiteral("Importado")), qPrintable(stored));
        // The editor shows the stored note with CRLF turned into LF.
        QCOMPARE(f.note()->toPlainText(), QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Two report lines: the VTODO left out, then the count of what came in.
        QVERIFY2(report.size() == 2 && report.at(0).startsWith(QStringLiteral("Omitido: VTODO «Pagar luz»")),
                 qPrintable(report.join(u'|')));
        QCOMPARE(report.at(1), QStringLiteral("Hecho: 1"));
        QCOMPARE(commandsOf(f).reportWindow()->windowTitle(), QStringLiteral("Importar Calendario (iCalendar)"));
        // Exactly one snapshot was taken before the import.
        QCOMPARE(snapshotsOf(f, exchange::SnapshotReason::Import), 1);
        QVERIFY(!f.window->progressBar()->isVisible());
        // The progress dialog goes away only after the report, so this waits for it.
        QTRY_VERIFY(!commandsOf(f).importProgress());
    }

    // A large calendar: the window keeps painting behind a modal progress box, and Cancel stops the
    // import before it writes anything.
    void aLargeImportCanBeCancelledAndThenWritesNothing()
    {
        Fixture f;
        // 20000 events over 900 days, enough that the import is still running when Cancel is
        // clicked.
        QByteArray calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Otro//ES\r\n";
        for (int i = 0; i < 20000; ++i)
            calendar += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i)
                + "\r\nDTSTART:" + QDate(2027, 1, 1).addDays(i % 900).toString(QStringLiteral("yyyyMMdd")).toLatin1()
                + "T090000\r\nSUMMARY:Evento " + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
        calendar += "END:VCALENDAR\r\n";
        const QString in = f.paths.contactsFolder + QStringLiteral("../large.ics");
        test::writeBytes(in, calendar);
        f.load();
        // Kept so that the calendar files after cancelling can be compared byte for byte.
        const QMap<QString, QByteArray> before = test::calendarFiles(f.paths);
        f.dialogs.files << in;
        f.action("mnuImportarIcal")->trigger();
        // QPointer turns null once the dialog is deleted, which the last check waits for.
        QPointer<QProgressDialog> progress = commandsOf(f).importProgress();
        QVERIFY(progress && progress->isVisible() && progress->windowModality() == Qt::ApplicationModal);
        QPushButton* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        const QStringList report = reportOnceDone(f);
        // A single line saying the import was cancelled, with no count.
        QVERIFY2(report.size() == 1 && report.first().contains(QStringLiteral("cancelada")), qPrintable(report.join(u'|')));
        QCOMPARE(test::calendarFiles(f.paths), before);
        QTRY_VERIFY(!progress);
    }

    void anExportTakesTheOpenDayAsTypedAndTellsHowManyWentAcross()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261210"), "Otra nota");
        f.load();
        f.openDay(12);
        Fixture::type(f.note(), QStringLiteral("sin guardar"));
        const QString out = f.paths.notesFolder + QStringLiteral("../out.ics");
        f.dialogs.files << out;
        f.action("mnuExportarIcal")->trigger();

        // The export holds the open day's unsaved text and the other stored note, two in all.
        const QByteArray written = test::readBytes(out);
        QVERIFY2(written.startsWith("BEGIN:VCALENDAR"), written.constData());
        QVERIFY(written.contains("sin guardar"));
        QVERIFY(written.contains("Otra nota"));
        QCOMPARE(reportShown(f), QStringList{QStringLiteral("Hecho: 2")});
        // The report shows the output path in the platform's native separators.
        QCOMPARE(commandsOf(f).reportWindow()->lblArchivo->text(), QDir::toNativeSeparators(out));
    }

    void anExportThatCannotBeWrittenSaysWhyAndKeepsWhatWasTyped()
    {
        Fixture f;
        f.load();
        f.openDay(12);
        Fixture::type(f.note(), QStringLiteral("a salvo"));
        // Where the file should go stands a folder: the write fails whoever runs the test.
        const QString out = f.paths.notesFolder + QStringLiteral("../taken.ics");
        // A folder at the chosen path makes the write fail.
        QVERIFY(QDir().mkpath(out));
        f.dialogs.files << out;
        f.action("mnuExportarIcal")->trigger();

        const QStringList report = reportShown(f);
        // Only the reason is reported, and the typed note is still saved to its own file and kept
        // on screen.
        QCOMPARE(report.size(), 1); // the reason alone, no count
        QVERIFY2(!report.first().isEmpty() && !report.first().startsWith(QStringLiteral("Hecho")), qPrintable(report.join(u'|')));
        QVERIFY(QFileInfo(out).isDir());
        QCOMPARE(core::decodeText(test::readBytes(f.noteFile("20261212"))), QStringLiteral("a salvo"));
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("a salvo"));
    }

    void contactsComeInOnceTheNotebookHasClosed()
    {
        Fixture f;
        const QString in = f.paths.contactsFolder + QStringLiteral("../in.vcf");
        test::writeBytes(in, contactsFile);
        f.load();
        f.action("mnuLibreta")->trigger();
        QPointer<QWidget> notebook;
        // The notebook window is a top-level window found by its object name.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("frmTab"))
                notebook = window;
        QVERIFY(notebook && notebook->isVisible());
        f.dialogs.files << in;
        f.action("mnuImportarVcard")->trigger();
        const QStringList report = reportOnceDone(f);

        // The notebook was closed, or deleted, which leaves the QPointer null, before the contacts
        // were written.
        QVERIFY(!notebook || !notebook->isVisible());
        const QString page = core::decodeText(test::readBytes(f.paths.contactsFolder + QStringLiteral("itemA.dat")));
        // The stored page holds the name upper-cased in brackets and the phone.
        QVERIFY2(page.contains(QStringLiteral("[ANA PÉREZ]")) && page.contains(QStringLiteral("555 123")), qPrintable(page));
        QCOMPARE(report, QStringList{QStringLiteral("Hecho: 1")});
    }

    void whatCannotBeImportedChangesNothingAndSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("vacío");
        // The length 18 keeps the three control bytes after the 15 characters of text, the first
        // of them a NUL.
        QTest::newRow("binary") << QByteArray("BEGIN:VCALENDAR\0\1\2", 18) << QStringLiteral("no es un archivo de texto");
        QTest::newRow("plain text") << QByteArray("Lista de la compra\r\n") << QStringLiteral("no es un calendario");
    }
    void whatCannotBeImportedChangesNothingAndSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        Fixture f;
        const QString in = f.paths.notesFolder + QStringLiteral("../abierto.ics");
        test::writeBytes(in, bytes);
        test::writeBytes(f.noteFile("20261212"), "Nota de antes");
        f.load();
        f.openDay(12);
        Fixture::type(f.note(), QStringLiteral("más "));
        // Passing paths directly skips the file dialog, as when files are opened with the program.
        commandsOf(f).importOpenedFiles({in});

        // One message giving the reason and saying nothing was imported; the note keeps the typed
        // text, and no snapshot or report appears.
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY2(f.dialogs.shown.first().text.contains(said), qPrintable(f.dialogs.shown.first().text));
        QVERIFY(f.dialogs.shown.first().text.contains(QStringLiteral("No se ha importado nada.")));
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("más Nota de antes"));
        QCOMPARE(snapshotsOf(f, exchange::SnapshotReason::Import), 0);
        QVERIFY(reportShown(f).isEmpty());
    }

    void aFileOpenedWithTheOrganiserIsImportedAsWhatItHolds()
    {
        Fixture f;
        const QString in = f.paths.contactsFolder + QStringLiteral("../sin-extension");
        // With no extension and a leading blank line, only the content shows the file is a vCard.
        test::writeBytes(in, "\r\n" + contactsFile);
        f.load();
        commandsOf(f).importOpenedFiles({in});
        QCOMPARE(reportOnceDone(f), QStringList{QStringLiteral("Hecho: 1")});
        // The report is titled as a contacts import, so the file was read as contacts.
        QCOMPARE(commandsOf(f).reportWindow()->windowTitle(), QStringLiteral("Importar Contactos (vCard)"));
    }
};

QTEST_MAIN(FileExchangeTest)
#include "tst_fileexchange.moc"
