// SPDX-License-Identifier: GPL-3.0-or-later
// The sync window of the Tools menu and the sync every so many minutes, against a real server
// (Radicale, started by each test on 127.0.0.1), on the main window with a root of its own.
#include "calendar/agendafile.h"
#include "calendar/agendapage.h"
#include "calendar/notefile.h"
#include "core/settingnames.h"
#include "core/textcodec.h"
#include "exchange/backupkeeper.h"
#include "sync/davdiscovery.h"
#include "sync/frmsincronizar.h"
#include "sync/synccommands.h"
#include "sync/syncrun.h"

#include "../support/calendarroot.h"
#include "../support/davserver.h"
#include "../support/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using namespace varen;
using test::serverThatIsDown;
using Fixture = test::MainWindowFixture;

namespace {

const QString user = QStringLiteral("ana");
const QString password = QStringLiteral("s3creta");
// The wait allowed for each sync to finish in these tests.
constexpr int syncWaitMilliseconds = 60000; // a generous bound: a sync here takes a second or two

// The sync commands the fixture holds for its main window.
sync::SyncCommands& commandsOf(const Fixture& f) { return f.commands<sync::SyncCommands>(); }

// Triggers the menu item and returns the window that the commands hold; a second call returns the
// same window.
sync::frmSincronizar* openSync(const Fixture& f)
{
    f.action("mnuSincronizar")->trigger();
    return commandsOf(f).syncWindow();
}

// Types the server address, the fixed user and the given password through simulated key clicks, so
// the window receives them as typed input.
void fill(sync::frmSincronizar* form, const QString& server, const QString& given)
{
    for (const auto& [box, text] :
         {std::pair{form->txtServidor, server}, {form->txtUsuario, user}, {form->txtContrasena, given}}) {
        // keyClicks appends to what a box already holds, so each box is cleared first.
        box->clear();
        QTest::keyClicks(box, text);
    }
}

// What the server holds in a calendar, as a second client reads it: each object's data.
QStringList itemsOn(const QUrl& server, const QString& calendar)
{
    // The data is read as a separate client with the right password, independent of the window's
    // account.
    sync::DavClient client(sync::DavAccount{server, user, password});
    const QUrl collection = server.resolved(QUrl(calendar));
    QStringList hrefs;
    // A sync-collection report with an empty token lists the collection's members. Only entries
    // with status 200 are taken as objects to fetch.
    for (const sync::DavResource& r :
         sync::parseMultistatus(client.report(collection, sync::syncCollectionReport({})).body).resources)
        if (r.status == 200)
            hrefs << r.href;
    // With nothing listed there is nothing to fetch, so the multiget is skipped.
    if (hrefs.isEmpty())
        return {};
    QStringList items;
    // A calendar multiget for the listed hrefs returns each object's data.
    for (const sync::DavResource& r :
         sync::parseMultistatus(client.report(collection, sync::multigetReport(sync::CollectionKind::Calendar, hrefs)).body)
             .resources)
        items << r.data;
    return items;
}

bool anyContains(const QStringList& items, const QString& text)
{
    return std::any_of(items.cbegin(), items.cend(), [&](const QString& item) { return item.contains(text); });
}

// Every file under the root that holds these bytes.
QStringList filesHolding(const QString& root, const QByteArray& bytes)
{
    QStringList found;
    for (QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (test::readBytes(path).contains(bytes))
            found << path;
    }
    return found;
}

// The account kept as the window keeps it, made on the server first.
sync::SyncAccount keptAccount(Fixture& f, const QUrl& server, int everyMinutes = 0)
{
    sync::SyncAccount wanted;
    wanted.everyMinutes = everyMinutes;
    const sync::AccountOnServer kept = sync::prepareAccount(sync::DavAccount{server, user, password}, wanted);
    // qFatal aborts the whole run. A helper that returns a value cannot use QVERIFY, and no test
    // that needs this account can go on without it.
    if (!kept.error.isEmpty())
        qFatal("the account could not be made: %s", qPrintable(kept.error));
    sync::writeSyncAccount(f.settings, kept.account);
    return kept.account;
}

// Finds a visible top-level window by its object name, or returns null when none is shown.
QWidget* shownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

QString statusBarLine(const Fixture& f) { return f.window->statusBar()->currentMessage(); }

} // namespace

// Each private slot is one test, and each builds its own fixture. idle is true when the sync
// commands have no background work in progress, which is the condition every wait below polls.
class SyncWindowTest : public QObject {
    Q_OBJECT

    static bool idle(const Fixture& f) { return !commandsOf(f).busy(); }

private Q_SLOTS:
    void theItemSitsInTheToolsMenuAndTheWindowSpeaksTheLanguageOfTheMenus()
    {
        Fixture f;
        f.load();
        QAction* item = f.action("mnuSincronizar");
        // The item must be one of the actions of the menu whose object name is mnuHerramientas.
        QVERIFY(f.window->menus().menu(QStringLiteral("mnuHerramientas"))->actions().contains(item));
        // For each language: the menu item's text, the window title and the text of the button
        // that syncs at once.
        const struct {
            const char* language;
            const char* item;
            const char* title;
            const char* syncNow;
        } languages[] = {
            {"mnuIngles", "Synchronize…", "Synchronize", "Synchronize now"},
            {"mnuFrances", "Synchroniser…", "Synchroniser", "Synchroniser maintenant"},
            {"mnuItaliano", "Sincronizza…", "Sincronizza", "Sincronizza ora"},
            {"mnuPortugues", "Sincronizar…", "Sincronizar", "Sincronizar agora"},
            {"mnuEspaniol", "Sincronizar…", "Sincronizar", "Sincronizar ahora"},
        };
        for (const auto& l : languages) {
            // The language change is posted, which is why the comparisons below retry with QTRY
            // instead of comparing at once.
            f.action(l.language)->trigger();
            QTRY_COMPARE(item->text(), QString::fromUtf8(l.item));
            sync::frmSincronizar* form = openSync(f);
            QVERIFY(form && form->isVisible());
            QTRY_COMPARE(form->windowTitle(), QString::fromUtf8(l.title)); // the language's change is posted
            QTRY_COMPARE(form->cmdSincronizar->text(), QString::fromUtf8(l.syncNow));
            // The password box must hide what is typed.
            QCOMPARE(form->txtContrasena->echoMode(), QLineEdit::Password);
            // The language's name is typed in the user box as a marker, to check it survives the
            // window being closed and opened again.
            form->txtUsuario->setText(QString::fromUtf8(l.language));
            form->cmdCerrar->click();
            QTRY_VERIFY(!form->isVisible());
            // Reopening gives back the same window object rather than a new one.
            QCOMPARE(openSync(f), form);
            QCOMPARE(form->txtUsuario->text(), QString::fromUtf8(l.language)); // what was typed is kept
            form->close();
        }
        // An open window follows a change of language too.
        sync::frmSincronizar* form = openSync(f);
        // Switching the language with the window still open must retranslate the window, as the
        // title and label checks show.
        f.action("mnuIngles")->trigger();
        QTRY_COMPARE(form->windowTitle(), QStringLiteral("Synchronize"));
        QCOMPARE(form->lblServidor->text(), QStringLiteral("Server address:"));
    }

    void nonsenseInTheSettingsIsToldWhenUsedAndChangesNothing_data()
    {
        // Settings are written directly, as they might stand in the file. clockRuns says whether
        // the periodic timer should start from them, and said is the text expected in the window's
        // status label after Sync now.
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<bool>("clockRuns");
        QTest::addColumn<QString>("said"); // by Sync now (and by the clock's sync, where it runs); empty: nothing to say
        const QString plain = QStringLiteral("la dirección del servidor debe empezar por https://, para que la contraseña no "
                                             "viaje a la vista");
        // 3 minutes is below the lower bound and 99999 is above a day's worth, so in both rows the
        // clock stays off and Sync now is not pressed.
        QTest::newRow("too often") << "http://127.0.0.1:1/"
                                   << "3" << false << "";
        QTest::newRow("more than a day") << "http://127.0.0.1:1/"
                                         << "99999" << false << "";
        QTest::newRow("not a number") << "http://127.0.0.1:1/"
                                      << "cada rato" << false << "";
        // Text that is not an address: the clock stays off, and Sync now asks for the server
        // address.
        QTest::newRow("not an address") << "::::"
                                        << "15" << false << "Escriba la dirección del servidor.";
        // An interval in range together with an address starts the clock, but any sync, by the
        // clock or by the window, refuses the plain address.
        QTest::newRow("plain http to another machine")
            << "http://example.org/"
            << "15" << true << QStringLiteral("No se puede usar esa dirección: ") + plain;
    }

    void nonsenseInTheSettingsIsToldWhenUsedAndChangesNothing()
    {
        QFETCH(QString, server);
        QFETCH(QString, minutes);
        QFETCH(bool, clockRuns);
        QFETCH(QString, said);
        Fixture f;
        // The settings are written before load, so they are what the window and the clock find at
        // start.
        f.settings.write(core::setting::syncServer, server);
        f.settings.write(core::setting::syncUser, user);
        f.settings.write(core::setting::syncCalendar, QStringLiteral("/ana/varen/"));
        f.settings.write(core::setting::syncCalendarName, QStringLiteral("Varen"));
        f.settings.write(core::setting::syncEveryMinutes, minutes);
        test::writeBytes(f.noteFile("20261214"), "Comprar pan");
        f.load();
        const QMap<QString, QByteArray> before = test::calendarFiles(f.paths);
        // Only 5 minutes to a day's worth, with an account that has an address, starts the clock.
        QCOMPARE(commandsOf(f).periodicTimer()->isActive(), clockRuns);
        if (clockRuns) {
            // periodicSync is called directly, so the test does not wait for the timer to fire.
            commandsOf(f).periodicSync();
            QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
            // The status line must carry the automatic-sync prefix and end with the part of said
            // after its first ": ". For example, for the plain-http row it must end with the
            // reason that follows "No se puede usar esa dirección: ".
            QVERIFY2(statusBarLine(f).startsWith(QStringLiteral("Sincronización automática: "))
                         && statusBarLine(f).endsWith(said.section(QStringLiteral(": "), 1)),
                     qPrintable(statusBarLine(f)));
        }
        sync::frmSincronizar* form = openSync(f);
        // Opening the window can start work of its own, such as asking the secret store for a
        // password, so the test waits for it to end.
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QCOMPARE(form->chkCada->isChecked(), minutes == u"15");                // the window shows only a number it could keep
        QCOMPARE(form->cboCalendario->currentText(), QStringLiteral("Varen")); // by its name, not its path
        QCOMPARE(form->cboCalendario->currentData().toString(), QStringLiteral("/ana/varen/"));
        // Rows with nothing to say do not press Sync now.
        if (!said.isEmpty()) {
            QTest::keyClicks(form->txtContrasena, password);
            form->cmdSincronizar->click();
            QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
            QCOMPARE(form->lblEstado->text(), said);
        }
        // Nothing is changed anywhere: the calendar files, the absent state file, the saved server
        // setting, the enabled main window and the lack of any message box.
        QCOMPARE(test::calendarFiles(f.paths), before);
        QVERIFY(!QFile::exists(f.paths.dataRoot + QStringLiteral("sync-calendar.txt")));
        QCOMPARE(f.settings.read(core::setting::syncServer), server);
        QVERIFY(f.window->centralWidget()->isEnabled());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void anAccountIsTestedKeptAndSyncedWhileTheOpenDayIsHeld()
    {
        test::DavServer server(test::DavServer::Kind::Radicale, user, password);
        QVERIFY2(server.running(), qPrintable(server.startError()));
        {
            sync::DavClient client(sync::DavAccount{server.url(), user, password});
            const sync::DavCollections home = sync::discoverCollections(client);
            QVERIFY2(home.error.isEmpty(), qPrintable(home.error));
            QCOMPARE(sync::makeCalendar(client, home.calendarHome, QStringLiteral("trabajo"), QStringLiteral("Trabajo")).status,
                     201);
        }
        Fixture f;
        test::writeBytes(f.noteFile("20261214"), "Comprar pan");
        f.load();
        // The note of the open day is changed and left unsaved, to check that a sync stores it
        // first.
        f.openDay(13);
        Fixture::type(f.note(), QStringLiteral("escrito sin guardar"));

        sync::frmSincronizar* form = openSync(f);
        QVERIFY(form);
        QVERIFY(form->txtServidor->text().isEmpty());
        fill(form, server.url().toString(), password);
        // The connection test fills the calendar list from what the server offers.
        form->cmdProbar->click();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QVERIFY2(form->lblEstado->text().startsWith(QStringLiteral("Conexión correcta")), qPrintable(form->lblEstado->text()));
        QCOMPARE(form->cboCalendario->count(), 1);
        QCOMPARE(form->cboCalendario->currentText(), QStringLiteral("Trabajo (/ana/trabajo/)"));

        // Keeping with every 20 minutes checked must write the settings and start the timer at 20
        // × 60 × 1000 = 1,200,000 ms.
        form->chkCada->setChecked(true);
        form->spnMinutos->setValue(20);
        form->cmdGuardar->click();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QCOMPARE(f.settings.read(core::setting::syncServer), server.url().toString());
        QCOMPARE(f.settings.read(core::setting::syncUser), user);
        QCOMPARE(f.settings.read(core::setting::syncCalendar), QStringLiteral("/ana/trabajo/"));
        QCOMPARE(f.settings.read(core::setting::syncEveryMinutes), QStringLiteral("20"));
        QCOMPARE(form->cboCalendario->currentText(), QStringLiteral("Trabajo (/ana/trabajo/)"));
        QVERIFY(commandsOf(f).periodicTimer()->isActive());
        QCOMPARE(commandsOf(f).periodicTimer()->interval(), 20 * 60 * 1000);
        // No secret store runs for this test: the password is kept in memory, and said so.
        QVERIFY2(form->lblEstado->text().contains(QStringLiteral("se recuerda solo hasta que se cierre el organizador")),
                 qPrintable(form->lblEstado->text()));

        // Another machine has put a slot on the open day.
        {
            test::TempRoot otherRoot;
            const core::DataPaths other = test::dataFoldersUnder(otherRoot.file(QStringLiteral("other")));
            QVERIFY(calendar::storeOrDropAgenda(other.agendaFolder + QStringLiteral("20261213.dat"),
                                                test::slotsWith({{4, "Dentista"}}))
                        .ok);
            // The other machine syncs through the account the window just kept, read back from the
            // settings.
            const sync::SyncRun put
                = sync::runAccountSync(sync::readSyncAccount(f.settings), password, other, f.clock.now(), false);
            QVERIFY2(put.outcome.ok, qPrintable(put.outcome.error));
        }

        // The notebook writes its pages from the copy it read: it is closed before a sync.
        f.action("mnuLibreta")->trigger();
        QPointer<QWidget> notebook = shownWindow(QStringLiteral("frmTab"));
        QVERIFY(notebook);
        // Clicking sync closes the notebook before the sync starts, as the first check below
        // shows.
        form->cmdSincronizar->click();
        // The sync runs on its own thread; until it ends, the open day is stored and takes no input.
        QVERIFY(!notebook || !notebook->isVisible());
        QVERIFY(!idle(f));
        QVERIFY(!form->cmdSincronizar->isEnabled());
        QVERIFY(!f.window->centralWidget()->isEnabled());
        QVERIFY(!f.window->menuBar()->isEnabled());
        QVERIFY(!statusBarLine(f).isEmpty());
        // The unsaved text is already in the note's file while the sync runs, so the open day was
        // stored before the sync began.
        QCOMPARE(calendar::readNote(f.noteFile("20261213")), QStringLiteral("escrito sin guardar"));
        // The sync is expected to finish within the fixture's minute, after which the window
        // reports it done.
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);

        QCOMPARE(form->lblEstado->text(), QStringLiteral("Sincronización terminada."));
        QVERIFY(form->lstInforme->count() > 0);
        QVERIFY(f.window->centralWidget()->isEnabled());
        QVERIFY(f.window->menuBar()->isEnabled());
        // The status bar line shown during the sync is cleared when the sync ends.
        QVERIFY(statusBarLine(f).isEmpty());
        // Both notes reached the server, including the one typed and never saved by hand.
        const QStringList onServer = itemsOn(server.url(), QStringLiteral("/ana/trabajo/"));
        QVERIFY2(anyContains(onServer, QStringLiteral("Comprar pan")), qPrintable(onServer.join(u'|')));
        QVERIFY2(anyContains(onServer, QStringLiteral("escrito sin guardar")), qPrintable(onServer.join(u'|')));
        QVERIFY(QFile::exists(f.paths.dataRoot + QStringLiteral("sync-calendar.txt")));
        // The slot came in, and the open day shows it: it was read again.
        QCOMPARE(calendar::readAgenda(f.paths.agendaFolder + QStringLiteral("20261213.dat")).value(4),
                 QStringLiteral("Dentista"));
        // The page now shows the received slot, and the unsaved note text is still in place.
        QCOMPARE(f.window->findChild<calendar::AgendaPage*>()->slotTexts().value(4), QStringLiteral("Dentista"));
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("escrito sin guardar"));
        // The first snapshot that the backup keeper lists for this root has reason Sync.
        QCOMPARE(exchange::BackupKeeper::forPaths(f.paths, f.clock).snapshots().first().reason, exchange::SnapshotReason::Sync);
        // The password is in no file of the organiser's.
        QCOMPARE(filesHolding(f.root.path(), password.toUtf8()), QStringList());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void aWrongPasswordADownServerOrAPlainAddressIsToldAndChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        // The server-down row expects no particular wording, since the empty string is contained
        // in any text.
        QTest::newRow("wrong password") << "wrong"
                                        << "el servidor no acepta ese usuario y contraseña";
        QTest::newRow("server down") << "down"
                                     << "";
        QTest::newRow("plain http to another machine") << "plain"
                                                       << "la dirección del servidor debe empezar por https://";
    }

    void aWrongPasswordADownServerOrAPlainAddressIsToldAndChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        test::DavServer server(test::DavServer::Kind::Radicale, user, password);
        QVERIFY2(server.running(), qPrintable(server.startError()));
        Fixture f;
        test::writeBytes(f.noteFile("20261214"), "Comprar pan");
        f.load();
        const QMap<QString, QByteArray> before = test::calendarFiles(f.paths);
        // The address to type depends on the row: one where nothing listens, a plain-http address,
        // or the live server.
        const QString address = kind == u"down" ? serverThatIsDown().toString()
            : kind == u"plain"                  ? QStringLiteral("http://example.org/dav/")
                                                : server.url().toString();
        sync::frmSincronizar* form = openSync(f);
        fill(form, address, kind == u"wrong" ? QStringLiteral("otra") : password);

        // Each button paired with the opening its failure is expected to have. With no account
        // kept yet, Sync now keeps the account first, so its failure opens like the one from Keep.
        const std::pair<QPushButton*, const char*> attempts[] = {{form->cmdProbar, "No se pudo conectar: "},
                                                                 {form->cmdGuardar, "No se guardó la cuenta: "},
                                                                 {form->cmdSincronizar, "No se guardó la cuenta: "}};
        for (const auto& [button, opening] : attempts) {
            button->click();
            QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
            const QString shown = form->lblEstado->text();
            const QString expected
                = kind == u"plain" ? QStringLiteral("No se puede usar esa dirección: ") : QString::fromUtf8(opening);
            // More than four characters must follow the opening, so a bare opening with no reason
            // fails.
            QVERIFY2(shown.startsWith(expected) && shown.size() > expected.size() + 4, qPrintable(shown));
            QVERIFY2(shown.contains(said), qPrintable(shown));
        }
        // No account was kept, no state file exists and no local file changed.
        QVERIFY(f.settings.read(core::setting::syncServer).isEmpty());
        QVERIFY(f.settings.read(core::setting::syncCalendar).isEmpty());
        QVERIFY(!QFile::exists(f.paths.dataRoot + QStringLiteral("sync-calendar.txt")));
        QCOMPARE(test::calendarFiles(f.paths), before);
        QVERIFY(f.window->centralWidget()->isEnabled());
        QVERIFY(f.dialogs.shown.isEmpty());
        sync::DavClient client(sync::DavAccount{server.url(), user, password});
        // The wrong password and the refused addresses made nothing on the live server either.
        QVERIFY2(sync::discoverCollections(client).calendars.isEmpty(), "nothing was made on the server");
    }

    void aSyncWithAWrongPasswordIsToldAndChangesNothingOnEitherSide()
    {
        test::DavServer server(test::DavServer::Kind::Radicale, user, password);
        QVERIFY2(server.running(), qPrintable(server.startError()));
        Fixture f;
        // The account is kept in the settings and made on the server before load, so the window
        // opens already filled in.
        const sync::SyncAccount account = keptAccount(f, server.url());
        test::writeBytes(f.noteFile("20261214"), "Comprar pan");
        f.load();
        const QMap<QString, QByteArray> before = test::calendarFiles(f.paths);
        sync::frmSincronizar* form = openSync(f);
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds); // the secret store was asked, and none answered
        QCOMPARE(form->txtServidor->text(), server.url().toString());
        QCOMPARE(form->txtUsuario->text(), user);
        QCOMPARE(form->cboCalendario->currentData().toString(), account.calendar);
        QCOMPARE(form->cboLibreta->currentData().toString(), account.addressbook);
        // No secret store answers in this test, so the window reports that the kept password could
        // not be read.
        QVERIFY2(form->lblEstado->text().startsWith(QStringLiteral("La contraseña guardada no se pudo leer")),
                 qPrintable(form->lblEstado->text()));
        QTest::keyClicks(form->txtContrasena, QStringLiteral("otra"));
        form->cmdSincronizar->click();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QCOMPARE(form->lblEstado->text(), QStringLiteral("No se sincronizó: el servidor no acepta ese usuario y contraseña"));
        QCOMPARE(test::calendarFiles(f.paths), before);
        // Neither side changed: there is no state file here and nothing was put on the server.
        QVERIFY(!QFile::exists(f.paths.dataRoot + QStringLiteral("sync-calendar.txt")));
        QVERIFY(itemsOn(server.url(), account.calendar).isEmpty());
        QVERIFY(f.window->centralWidget()->isEnabled());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void whenTheOpenDayCannotBeStoredThereIsNoSyncAndTheTextStays()
    {
        test::DavServer server(test::DavServer::Kind::Radicale, user, password);
        QVERIFY2(server.running(), qPrintable(server.startError()));
        Fixture f;
        const sync::SyncAccount account = keptAccount(f, server.url());
        test::writeBytes(f.noteFile("20261214"), "Comprar pan");
        f.load();
        // The open day's note is typed into and left unsaved; the folder made next takes the place
        // of its file.
        f.openDay(12);
        Fixture::type(f.note(), QStringLiteral("no cabe"));
        // A folder in the note's place: the note cannot be stored.
        QVERIFY(QDir().mkpath(f.noteFile("20261212")));
        sync::frmSincronizar* form = openSync(f);
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QTest::keyClicks(form->txtContrasena, password);
        form->cmdSincronizar->click();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        // The sync is refused before it starts, and the typed text stays in the editor.
        QCOMPARE(form->lblEstado->text(), QStringLiteral("No se sincronizó: el día abierto no se pudo guardar."));
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("no cabe"));
        // The folder is still in the note's place: nothing removed it to make room.
        QVERIFY(QFileInfo(f.noteFile("20261212")).isDir());
        QVERIFY(!QFile::exists(f.paths.dataRoot + QStringLiteral("sync-calendar.txt")));
        QVERIFY(itemsOn(server.url(), account.calendar).isEmpty());
        QVERIFY(f.window->centralWidget()->isEnabled());
    }

    void aSyncThatWouldDeleteManyItemsAsksFirst()
    {
        test::DavServer server(test::DavServer::Kind::Radicale, user, password);
        QVERIFY2(server.running(), qPrintable(server.startError()));
        Fixture f;
        const sync::SyncAccount account = keptAccount(f, server.url());
        // Eight notes, one per day; the day is a single digit that %1 fills in.
        for (int day = 1; day <= 8; ++day)
            QVERIFY(calendar::writeNote(f.noteFile(QStringLiteral("2026120%1").arg(day).toLatin1().constData()),
                                        QStringLiteral("Nota %1").arg(day))
                        .ok);
        // A direct sync sends all eight, so that they are on the server and known in the sync
        // state.
        QVERIFY(sync::runAccountSync(account, password, f.paths, f.clock.now(), false).outcome.ok);
        // Removing them locally means the next sync would delete all eight from the server.
        for (int day = 1; day <= 8; ++day)
            QVERIFY(QFile::remove(f.noteFile(QStringLiteral("2026120%1").arg(day).toLatin1().constData())));
        f.load();
        sync::frmSincronizar* form = openSync(f);
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QTest::keyClicks(form->txtContrasena, password);

        // The answer No is queued for the question the sync is expected to ask.
        f.dialogs.answers << core::MessageAnswer::No;
        form->cmdSincronizar->click();
        // The test waits both for the work to end and for a message box to have been shown.
        QTRY_VERIFY_WITH_TIMEOUT(idle(f) && !f.dialogs.shown.isEmpty(), syncWaitMilliseconds);
        QCOMPARE(f.dialogs.shown.size(), 1);
        const test::ShownMessage question = f.dialogs.shown.first();
        QCOMPARE(question.buttons, core::MessageButtons::YesNo);
        // The question gives the number of items that would be deleted.
        QVERIFY2(question.text.contains(QStringLiteral("borraría 8 elementos")), qPrintable(question.text));
        QCOMPARE(form->lblEstado->text(), QStringLiteral("No se sincronizó: no se ha borrado nada."));
        // The refusal deleted nothing, so all eight are still on the server.
        QCOMPARE(itemsOn(server.url(), account.calendar).size(), 8);

        // With Yes the second question is answered, the sync goes ahead and the server's calendar
        // is left empty.
        f.dialogs.answers << core::MessageAnswer::Yes;
        form->cmdSincronizar->click();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f) && f.dialogs.shown.size() == 2, syncWaitMilliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(idle(f) && form->lblEstado->text() == QStringLiteral("Sincronización terminada."),
                                 syncWaitMilliseconds);
        QCOMPARE(itemsOn(server.url(), account.calendar).size(), 0);
    }

    void theClockSyncsWithAPasswordAtHandWaitsForTheUserAndTellsFailuresInTheStatusBar()
    {
        // A heap-held server, so that reset can stop it partway through the test.
        auto server = std::make_unique<test::DavServer>(test::DavServer::Kind::Radicale, user, password);
        QVERIFY2(server->running(), qPrintable(server->startError()));
        Fixture f;
        // An account kept with a 5-minute interval starts the timer at load at 5 × 60 × 1000 =
        // 300,000 ms.
        const sync::SyncAccount account = keptAccount(f, server->url(), 5);
        test::writeBytes(f.noteFile("20261214"), "Comprar pan");
        f.load();
        sync::SyncCommands& commands = commandsOf(f);
        QVERIFY(commands.periodicTimer()->isActive());
        QCOMPARE(commands.periodicTimer()->interval(), 5 * 60 * 1000);

        // No password at hand: the secret store is asked, and none answers here.
        commands.periodicSync();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QVERIFY2(statusBarLine(f).startsWith(QStringLiteral("Sincronización automática: la contraseña guardada no se pudo leer")),
                 qPrintable(statusBarLine(f)));
        // With no password at hand nothing was sent.
        QVERIFY(itemsOn(server->url(), account.calendar).isEmpty());

        // Given once in the window, it serves the clock for the rest of this run.
        sync::frmSincronizar* form = openSync(f);
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QTest::keyClicks(form->txtContrasena, password);
        form->cmdSincronizar->click();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QCOMPARE(form->lblEstado->text(), QStringLiteral("Sincronización terminada."));
        form->close();
        // A new note, written straight to disk, shows whether a later sync sends it.
        QVERIFY(calendar::writeNote(f.noteFile("20261215"), QStringLiteral("Llamar a Eva")).ok);

        // The user is at work (a key a moment ago): the sync waits a minute, and goes once they stop.
        QTest::keyClick(f.window.get(), Qt::Key_Shift);
        commands.periodicSync();
        QVERIFY(idle(f));
        // A recent key press puts the sync off: the timer drops to one minute and nothing is sent
        // yet.
        QCOMPARE(commands.periodicTimer()->interval(), 60 * 1000);
        QVERIFY(!anyContains(itemsOn(server->url(), account.calendar), QStringLiteral("Llamar a Eva")));
        // Moving the fixture's clock on by 120 seconds makes the last key press old, so the next
        // call syncs.
        f.clock.set(f.clock.now().addSecs(120));
        commands.periodicSync();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QVERIFY(anyContains(itemsOn(server->url(), account.calendar), QStringLiteral("Llamar a Eva")));
        // After a sync goes through, the timer returns to the account's 5 minutes and the status
        // bar is clear.
        QCOMPARE(commands.periodicTimer()->interval(), 5 * 60 * 1000);
        QVERIFY(statusBarLine(f).isEmpty());

        // The notebook open: the clock's sync waits for it to close, rather than close it under the user.
        f.action("mnuLibreta")->trigger();
        QPointer<QWidget> notebook = shownWindow(QStringLiteral("frmTab"));
        QVERIFY(notebook);
        QVERIFY(calendar::writeNote(f.noteFile("20261216"), QStringLiteral("Ver a Luis")).ok);
        // Five minutes later with the notebook open, the sync waits on it: the notebook stays
        // shown, the timer drops to a minute and the new note is not sent.
        f.clock.set(f.clock.now().addSecs(300));
        commands.periodicSync();
        QVERIFY(idle(f));
        QVERIFY(notebook->isVisible());
        QCOMPARE(commands.periodicTimer()->interval(), 60 * 1000);
        QVERIFY(!anyContains(itemsOn(server->url(), account.calendar), QStringLiteral("Ver a Luis")));
        // Once the notebook is closed, the next call syncs and sends the new note.
        notebook->close();
        commands.periodicSync();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        QVERIFY(anyContains(itemsOn(server->url(), account.calendar), QStringLiteral("Ver a Luis")));

        // The server gone: said in the status bar, never in a message box.
        server.reset();
        f.clock.set(f.clock.now().addSecs(300));
        commands.periodicSync();
        QTRY_VERIFY_WITH_TIMEOUT(idle(f), syncWaitMilliseconds);
        // The failure is reported in the status bar with this prefix, while the main window stays
        // enabled and no message box is shown.
        QVERIFY2(statusBarLine(f).startsWith(QStringLiteral("Sincronización fallida: ")), qPrintable(statusBarLine(f)));
        QVERIFY(f.window->centralWidget()->isEnabled());
        QVERIFY(f.dialogs.shown.isEmpty());
    }
};

int main(int argc, char** argv)
{
    // The desktop's secret store is never a test's: with no session bus to reach it, the store
    // cannot be used, and the window keeps the password in memory only, as it does on a desktop
    // without one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varen-test-bus");
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps sizes and layouts the same whatever screen the tests run on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    SyncWindowTest test;
    // Records the path of this source file for QtTest, which uses it to locate test data relative
    // to the source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sync.moc"
