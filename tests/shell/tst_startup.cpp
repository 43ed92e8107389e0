// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/daykeeper.h"
#include "calendar/monthgrid.h"
#include "core/notebox.h"
#include "core/settings.h"
#include "exchange/backupkeeper.h"
#include "exchange/restorejournal.h"
#include "exchange/snapshotarchive.h"
#include "i18n/language.h"
#include "shell/frmcalendario.h"
#include "shell/frmwelcome.h"
#include "shell/mainmenus.h"
#include "shell/startupsequence.h"
#include "utilities/makerlinks.h"

#include "../support/filesizelimit.h"
#include "../support/scripted.h"
#include "../support/temproot.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <unistd.h>

using namespace varen;
using shell::StartupSequence;

// Drives the organiser's start-up end to end, each test on a fresh temporary root. A test builds
// one or more Start bundles, calls startupInitialize and then startupLoad in that order, and
// checks the welcome form, the main window, the stored settings, files on disk and the messages
// the scripted dialogs recorded. Tests that make a second Start after an inner brace block check
// what one run leaves for the next, since the first Start is destroyed at the brace. With no
// stored language the welcome form comes first; a known language opens the main window directly.
// Startups that cannot go on make startupInitialize return false.
class StartupTest : public QObject {
    Q_OBJECT

private:
    // One start of the organiser on the current root, with scripted seams.
    struct Start {
        // The settings file sits in a registry folder under the reported drive, which the tests
        // reach both as drive + "registry/..." and as root.file("registry/...").
        platform::Registry registry{platform::windowsFolders().drive + QStringLiteral("registry")};
        core::SettingsStore settings{registry};
        // The fixed time of 13 December 2026, 09:30 is why the month combo shows index 11 and the
        // year 2026, and why a second start on the same day finds one snapshot.
        test::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 30))};
        test::ScriptedDialogs dialogs;
        test::CountingSound sound;
        test::RecordingShell shell;
        test::PdfPrinters printers;
        // Members are built in declaration order, so settings must follow registry and startup
        // must come after every seam it is handed.
        StartupSequence startup{clock, dialogs, sound, shell, printers, settings};

        // Reads through the same SettingsStore the startup uses, so it sees exactly what the run
        // stored.
        QString hiveValue(const QString& name) { return settings.read(name); }
    };

    static void confirmWithEnter(StartupSequence& startup)
    {
        QVERIFY(startup.welcome() && startup.welcome()->isVisible());
        QTest::keyClick(startup.welcome(), Qt::Key_Return);
    }

private Q_SLOTS:
    // With nothing stored, startupLoad shows the welcome form and not the main window. Confirming
    // stores Idioma as "1", hides the form and opens the main window on December 2026 with today's
    // cell selected, and no message is shown at any point.
    void theFirstStartAsksTheLanguageWithEnglishPreselected()
    {
        test::TempRoot root;
        Start start;
        QVERIFY(start.startup.startupInitialize());
        start.startup.startupLoad();
        shell::frmWelcome* welcome = start.startup.welcome();
        QVERIFY(welcome);
        QVERIFY(welcome->isVisible());
        QVERIFY(welcome->optIngles->isChecked());
        // QTRY_COMPARE polls, because the focus lands only once the event loop has run.
        QTRY_COMPARE(welcome->focusWidget(), static_cast<QWidget*>(welcome->optIngles)); // the keys start at the checked one
        QVERIFY(!start.startup.mainWindow());
        QVERIFY(welcome->windowFlags() & Qt::WindowStaysOnTopHint);
        // The project's own address and mail, as the build sets them, never a made-up one.
        const utilities::MakerLinks maker = utilities::builtMakerLinks();
        // Checking both for non-empty first keeps an empty pair from passing against empty labels.
        QVERIFY(!maker.webPage.isEmpty() && !maker.mailAddress.isEmpty());
        QCOMPARE(welcome->findChild<QLabel*>(QStringLiteral("lblWWW"))->text(), maker.webPage);
        QCOMPARE(welcome->findChild<QLabel*>(QStringLiteral("lblMailto"))->text(), maker.mailAddress);

        confirmWithEnter(start.startup);
        QCOMPARE(start.hiveValue(QStringLiteral("Idioma")), QStringLiteral("1"));
        QVERIFY(!welcome->isVisible());
        shell::frmCalendario* main = start.startup.mainWindow();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral("Varen's Calendar"));
        // The combo index is zero-based, so December is 11.
        QCOMPARE(main->findChild<QComboBox*>(QStringLiteral("cmbMes"))->currentIndex(), 11);
        QCOMPARE(main->monthGrid()->yearText(), QStringLiteral("2026"));
        QCOMPARE(main->monthGrid()->selectedCell(), main->monthGrid()->todayCell());
        QVERIFY(start.dialogs.shown.isEmpty());
    }

    // A restore cut short after the live data folder was moved away: the restored copy waits in
    // backups/.restoring, the previous copy in backups/.replaced, and a journal names two
    // snapshots and the data folder. startupInitialize must finish the restore and report it once,
    // so the restored note is already in place when startupLoad reads it.
    void aRestoreCutShortIsFinishedBeforeTheDataIsReadAndTheUserIsTold()
    {
        test::TempRoot root;
        const QString drive = platform::windowsFolders().drive;
        // Killed after the data folder was set aside: the root has no data folder, the snapshot's
        // waits beside the snapshots, and the journal says what was under way.
        test::writeBytes(drive + QStringLiteral("backups/.restoring/dorvanel/dorvnota/20261213.dat"), "the restored note");
        test::writeBytes(drive + QStringLiteral("backups/.replaced/dorvanel/dorvnota/20261213.dat"), "the note before");
        // A hand-written REGEDIT4 file with CRLF line ends that stores Idioma, so the main window
        // opens without the welcome form.
        test::writeBytes(drive + QStringLiteral("registry/HKCU.reg"),
                         "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"
                         "\"Idioma\"=\"1\"\r\n");
        // The journal must be written successfully, or the test would check a start with no
        // restore under way.
        QVERIFY(exchange::writeRestoreJournal(drive + QStringLiteral("backups/"),
                                              {QStringLiteral("snapshot-20261201-083000-daily.tar.gz"),
                                               QStringLiteral("snapshot-20261213-092900-restore.tar.gz"),
                                               {QStringLiteral("dorvanel")}})
                    .ok);
        Start start;
        QVERIFY(start.startup.startupInitialize());
        QCOMPARE(start.dialogs.shown.size(), 1);
        // Only the second snapshot name from the journal has to appear in the message.
        QVERIFY(start.dialogs.shown[0].text.contains(QStringLiteral("snapshot-20261213-092900-restore.tar.gz")));
        // Checked right after startupInitialize, before startupLoad, to show that the restore is
        // finished by then.
        QCOMPARE(test::readBytes(drive + QStringLiteral("dorvanel/dorvnota/20261213.dat")), QByteArray("the restored note"));
        start.startup.startupLoad();
        QCOMPARE(start.startup.mainWindow()->dayKeeper().noteBox()->toPlainText(), QStringLiteral("the restored note"));
    }

    // Clicking the Italian option and then Command1 stores Idioma as "3", so the stored value
    // follows the option clicked rather than the preselected one.
    void anotherLanguageCanBeChosen()
    {
        test::TempRoot root;
        Start start;
        QVERIFY(start.startup.startupInitialize());
        start.startup.startupLoad();
        QTest::mouseClick(start.startup.welcome()->optItaliano, Qt::LeftButton);
        QTest::mouseClick(start.startup.welcome()->Command1, Qt::LeftButton);
        QCOMPARE(start.hiveValue(QStringLiteral("Idioma")), QStringLiteral("3"));
    }

    // The language chosen on the welcome form is applied to the main window at once, in month
    // names and menu captions, and is stored, so a later run comes up in French without asking.
    void theLanguageChosenAtTheFirstStartIsTheMainWindowsFromThenOn()
    {
        test::TempRoot root;
        {
            Start first;
            QVERIFY(first.startup.startupInitialize());
            first.startup.startupLoad();
            QTest::mouseClick(first.startup.welcome()->optFrances, Qt::LeftButton);
            QTest::keyClick(first.startup.welcome(), Qt::Key_Return);
            shell::frmCalendario* main = first.startup.mainWindow();
            QCOMPARE(main->findChild<QComboBox*>(QStringLiteral("cmbMes"))->currentText(), QStringLiteral("Décembre"));
            QCOMPARE(main->menus().action(QStringLiteral("mnuSalir"))->text(), QStringLiteral("Sortie"));
        }
        // Resets the process-wide current language as a new run would find it; otherwise the
        // second Start could show French only because the choice is still in memory.
        i18n::setCurrentLanguage(i18n::Language::Spanish); // a new run
        Start second;
        QVERIFY(second.startup.startupInitialize());
        second.startup.startupLoad();
        QVERIFY(!second.startup.welcome());
        QCOMPARE(second.startup.mainWindow()->findChild<QComboBox*>(QStringLiteral("cmbMes"))->currentText(),
                 QStringLiteral("Décembre"));
    }

    // The first run writes each default it reads; values changed afterwards must survive the
    // second run, which skips the welcome form because Idioma is already stored.
    void oneStartStoresEveryDefaultItReadsAndTheNextKeepsThem()
    {
        test::TempRoot root;
        const std::pair<const char*, const char*> defaults[] = {
            {"Idioma", "1"},
            {"Dias", "0"},
            {"FuenteCalenName", "Courier"},
            {"FuenteCalenSize", "10"},
            {"FuenteDiaHabil", "0"},
            {"FuenteWeekEnd", "255"},
            {"ColorFondoOriginal", "13160660"},
        };
        {
            Start first;
            QVERIFY(first.startup.startupInitialize());
            first.startup.startupLoad();
            confirmWithEnter(first.startup);
            for (const auto& [name, value] : defaults)
                QCOMPARE(first.hiveValue(QString::fromLatin1(name)), QString::fromLatin1(value));
            // Path is stored as the directory of the running application.
            QCOMPARE(first.hiveValue(QStringLiteral("Path")), QCoreApplication::applicationDirPath());
            // These writes stand for the user's later changes; the second run must read them back
            // rather than reset them to defaults.
            first.settings.write(QStringLiteral("Dias"), QStringLiteral("1"));
            first.settings.write(QStringLiteral("FuenteWeekEnd"), QStringLiteral("16711680"));
        }
        Start second;
        QVERIFY(second.startup.startupInitialize());
        second.startup.startupLoad();
        QVERIFY(!second.startup.welcome()); // the language is known: no question
        QVERIFY(second.startup.mainWindow()->isVisible());
        QCOMPARE(second.hiveValue(QStringLiteral("Dias")), QStringLiteral("1"));
        QCOMPARE(second.hiveValue(QStringLiteral("FuenteWeekEnd")), QStringLiteral("16711680"));
        QCOMPARE(second.hiveValue(QStringLiteral("Idioma")), QStringLiteral("1"));
        // With Dias stored as "1" the grid lays the week out from Sunday.
        QCOMPARE(second.startup.mainWindow()->monthGrid()->weekStart(), calendar::WeekStart::Sunday);
    }

    // One confirmed first start leaves the settings key complete: each name in the table holds its
    // default, and the menus follow those values, with the appointment item checked and each
    // listed start and sound item unchecked.
    void afterOneStartEveryValueOfTheSettingsKeyHoldsItsDefault()
    {
        test::TempRoot root;
        Start first;
        QVERIFY(first.startup.startupInitialize());
        first.startup.startupLoad();
        confirmWithEnter(first.startup);
        const std::pair<const char*, const char*> defaults[] = {
            {"Idioma", "1"},
            {"SolapaNota", "0"},
            {"Dias", "0"},
            {"AgendaMantener", "1"},
            {"InicioWindows", "0"},
            {"RelojInicio", "0"},
            {"ConexionInicio", "0"},
            {"MostrarCita", "1"},
            {"SiempreVisible", "0"},
            {"Musica", "0"},
            {"MusicaHora", "0"},
            {"ColorFondo", "13160660"},
            {"ColorFondoOriginal", "13160660"},
            {"FotoFondo", "0"},
            {"TextoFondo", "0"},
            {"FuenteCalenName", "Courier"},
            {"FuenteCalenSize", "10"},
            {"FuenteDiaHabil", "0"},
            {"FuenteWeekEnd", "255"},
            {"FuenteTextoTipo", "Courier"},
            {"FuenteTextoSize", "12"},
            {"FuenteTextoBold", "0"},
            {"FuenteTextoItalic", "0"},
            {"FuenteTextoSubrayada", "0"},
            {"FuenteTextoTachada", "0"},
            {"FuenteTextoColor", "16776960"},
        };
        // QVERIFY2 names the failing setting, which a loop of QCOMPARE would not.
        for (const auto& [name, value] : defaults)
            QVERIFY2(first.hiveValue(QString::fromLatin1(name)) == QString::fromLatin1(value), name);
        QVERIFY(!first.hiveValue(QStringLiteral("Path")).isEmpty());
        QVERIFY(first.hiveValue(QStringLiteral("FotoFono")).isEmpty()); // the contacts notebook's own

        const shell::MainMenus& menus = first.startup.mainWindow()->menus();
        QVERIFY(menus.action(QStringLiteral("mnuIcita"))->isChecked());
        // Each item is named in the failure message, so a wrong check mark points at its item.
        for (const char* item : {"mnuInicio", "mnuInicioReloj", "mnuConexionInicio", "mnuMelodia", "mnuAlarmaHora"})
            QVERIFY2(!menus.action(QString::fromLatin1(item))->isChecked(), item);
    }

    // Each case stores one setting before the start and checks the matching menu check mark, then
    // that the stored text is still there unchanged. Idioma is set to "0" so that startupLoad
    // opens the main window directly.
    void storedOptionsShowAsCheckMarks()
    {
        struct Case {
            const char* setting;
            const char* stored; // "<root>/" stands for the data root
            const char* item;
            bool checked;
        };
        // The two Musica cases differ only in whether the file exists: chime.wav is written into
        // every root, gone.wav into none.
        const Case cases[] = {
            {"InicioWindows", "1", "mnuInicio", false}, // without a start entry of its own root
            {"RelojInicio", "1", "mnuInicioReloj", true},
            {"ConexionInicio", "sí", "mnuConexionInicio", true}, // any text but "0"
            {"MostrarCita", "0", "mnuIcita", false},
            {"MostrarCita", "2", "mnuIcita", false}, // only "1" shows them
            {"Musica", "<root>/chime.wav", "mnuMelodia", true},
            {"Musica", "<root>/gone.wav", "mnuMelodia", false},
            {"MusicaHora", "<root>/chime.wav", "mnuAlarmaHora", true},
        };
        for (const Case& c : cases) {
            // A fresh root per case keeps one case's settings and files from reaching the next.
            test::TempRoot root;
            test::writeBytes(root.file(QStringLiteral("chime.wav")), "RIFF");
            QString stored = QString::fromUtf8(c.stored);
            if (stored.startsWith(QStringLiteral("<root>/")))
                stored = root.file(stored.mid(7));
            Start start;
            start.settings.write(QStringLiteral("Idioma"), QStringLiteral("0"));
            start.settings.write(QString::fromLatin1(c.setting), stored);
            QVERIFY(start.startup.startupInitialize());
            start.startup.startupLoad();
            // Names the setting and the value tried, e.g. "MostrarCita=2", for the failure
            // message.
            const QString which = QString::fromLatin1(c.setting) + u'=' + stored;
            QVERIFY2(start.startup.mainWindow()->menus().action(QString::fromLatin1(c.item))->isChecked() == c.checked,
                     qPrintable(which));
            QCOMPARE(start.hiveValue(QString::fromLatin1(c.setting)), stored); // a stored choice is never overwritten
        }
    }

    // ColorFondo stored as "255" paints the Window role of the main window's central widget red,
    // as this test expects.
    void theStoredBackgroundColourIsTheWindows()
    {
        test::TempRoot root;
        Start start;
        start.settings.write(QStringLiteral("Idioma"), QStringLiteral("0"));
        start.settings.write(QStringLiteral("ColorFondo"), QStringLiteral("255"));
        QVERIFY(start.startup.startupInitialize());
        start.startup.startupLoad();
        const QWidget* client = start.startup.mainWindow()->centralWidget();
        QCOMPARE(client->palette().color(QPalette::Window), QColor(Qt::red));
    }

    // Deleting Idioma from the settings key after a first run makes the next run ask again, with
    // English preselected as on a first start.
    void deletingTheLanguageBringsTheQuestionBack()
    {
        test::TempRoot root;
        {
            Start first;
            QVERIFY(first.startup.startupInitialize());
            first.startup.startupLoad();
            confirmWithEnter(first.startup);
            first.settings.deleteSettingValue(core::RootKey::CurrentUser, core::settingsKey, QStringLiteral("Idioma"));
        }
        Start second;
        QVERIFY(second.startup.startupInitialize());
        second.startup.startupLoad();
        QVERIFY(second.startup.welcome() && second.startup.welcome()->optIngles->isChecked());
    }

    // Values that cannot be parsed still give a main window with a laid-out grid, and the stored
    // texts are read back exactly as written.
    void nonsenseSettingsNeitherCrashNorGetOverwritten()
    {
        test::TempRoot root;
        Start start;
        for (const auto& [name, value] : {std::pair("Idioma", "inglés"), std::pair("Dias", "abc"),
                                          std::pair("FuenteWeekEnd", "rojo"), std::pair("FuenteCalenSize", "grande")})
            start.settings.write(QString::fromLatin1(name), QString::fromUtf8(value));
        QVERIFY(start.startup.startupInitialize());
        start.startup.startupLoad();
        calendar::MonthGrid* grid = start.startup.mainWindow()->monthGrid();
        QCOMPARE(grid->weekStart(), calendar::WeekStart::Sunday); // any text but "0" lays the week out from Sunday
        // The year shown comes from the clock, whatever the stored settings hold.
        QCOMPARE(grid->yearText(), QStringLiteral("2026"));
        QCOMPARE(start.hiveValue(QStringLiteral("FuenteWeekEnd")), QStringLiteral("rojo"));
        QCOMPARE(start.hiveValue(QStringLiteral("Idioma")), QStringLiteral("inglés"));
    }

    // The first Start stays alive until the end of the test, so the root is still held when the
    // second one starts; the second must stop without showing anything.
    void aSecondCopyOnTheSameRootEndsSilently()
    {
        test::TempRoot root;
        Start first;
        QVERIFY(first.startup.startupInitialize());
        Start second;
        QVERIFY(!second.startup.startupInitialize());
        QVERIFY(second.dialogs.shown.isEmpty());
    }

    // A system directory that exists but lacks the two control libraries stops the start with one
    // message and no icon. The libraries are listed in this order after the message's opening
    // lines, and the data folders exist already, since they are made before the check.
    void missingControlLibrariesAreListedInOrderAndEndTheProgram()
    {
        test::TempRoot root;
        QDir().mkpath(platform::windowsFolders().systemDir); // a system directory without the libraries
        Start start;
        QVERIFY(!start.startup.startupInitialize());
        QCOMPARE(start.dialogs.shown.size(), 1);
        const QStringList lines = start.dialogs.shown.first().text.split(QStringLiteral("\r\n"));
        // mid(6) skips the first six CRLF-separated lines; each library name carries a trailing
        // space.
        QCOMPARE(lines.mid(6), (QStringList{QStringLiteral("Comdlg32.ocx "), QStringLiteral("Comctl32.ocx ")}));
        QCOMPARE(start.dialogs.shown.first().icon, core::MessageIcon::None);
        QVERIFY(QFileInfo(platform::windowsFolders().drive + QStringLiteral("dorvanel/dorvnota")).isDir()); // folders made first
    }

    // A settings file holding foreign bytes is reported once with an exclamation icon, moved aside
    // unchanged as HKCU.reg.damaged-*, and the language is asked again. The next run starts from a
    // fresh file and says nothing.
    void aDamagedSettingsFileIsKeptAsideAndReportedOnce()
    {
        test::TempRoot root;
        const QString hive = root.file(QStringLiteral("registry/HKCU.reg"));
        // The literal is split so that the \x7f escape ends there; written as one, the hex escape
        // would swallow the following letters that are hex digits.
        test::writeBytes(hive,
                         "\x7f"
                         "ELF not a hive");
        {
            Start start;
            QVERIFY(start.startup.startupInitialize());
            QCOMPARE(start.dialogs.shown.size(), 1);
            QCOMPARE(start.dialogs.shown.first().icon, core::MessageIcon::Exclamation);
            start.startup.startupLoad();
            QVERIFY(start.startup.welcome()); // the language is asked again
        }
        const QStringList kept = QDir(root.file(QStringLiteral("registry"))).entryList({QStringLiteral("HKCU.reg.damaged-*")});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(test::readBytes(root.file(QStringLiteral("registry/") + kept.first())),
                 QByteArray("\x7f"
                            "ELF not a hive"));
        Start again;
        QVERIFY(again.startup.startupInitialize());
        QVERIFY(again.dialogs.shown.isEmpty());
    }

    // A settings path that cannot be read, either a folder standing in its place or a file without
    // read permission, is reported with its native path at each start while the start goes on.
    // Nothing is moved aside, and the path is left as it was found.
    void aSettingsFileThatCannotBeReadIsReportedAtEveryStartAndLeftAlone()
    {
        const std::pair<const char*, std::function<void(const QString& hive)>> cases[] = {
            {"a folder in its place", [](const QString& hive) { test::writeBytes(hive + QStringLiteral("/a file"), "kept"); }},
            {"no permission to read it",
             [](const QString& hive) {
                 test::writeBytes(hive, "REGEDIT4\r\n");
                 QFile::setPermissions(hive, QFile::WriteOwner);
             }},
        };
        for (const auto& [name, block] : cases) {
            // Skipped when the effective user id is 0.
            if (QByteArray(name).startsWith("no permission") && ::geteuid() == 0)
                continue; // permissions do not hold back the superuser
            test::TempRoot root;
            const QString hive = root.file(QStringLiteral("registry/HKCU.reg"));
            block(hive);
            const QFileInfo before(hive);
            // Two runs, because the problem must still be reported on the second start; the first
            // does not clear it away.
            for (int run = 0; run < 2; ++run) {
                Start start;
                QVERIFY2(start.startup.startupInitialize(), name);
                QCOMPARE(start.dialogs.shown.size(), 1);
                const test::ShownMessage& shown = start.dialogs.shown.first();
                QCOMPARE(shown.icon, core::MessageIcon::Exclamation);
                QVERIFY2(shown.text.contains(QStringLiteral("The stored settings cannot be read")), qPrintable(shown.text));
                QVERIFY(shown.text.contains(QDir::toNativeSeparators(hive)));
                start.startup.startupLoad();
                confirmWithEnter(start.startup); // the question comes, and its answer cannot be kept
                QVERIFY(start.startup.mainWindow());
                // Still one message, although many settings are read and the confirmed language is
                // written.
                QCOMPARE(start.dialogs.shown.size(), 1); // told once, not at every setting
            }
            QCOMPARE(QFileInfo(hive).isDir(), before.isDir());
            QCOMPARE(QFileInfo(hive).size(), before.size());
            // In the folder case the registry directory holds no plain files; in the file case it
            // holds exactly the one that was there.
            QCOMPARE(QDir(root.file(QStringLiteral("registry"))).entryList(QDir::Files).size(), before.isDir() ? 0 : 1);
        }
    }

    // Problems that arise after start-up are shown as they happen. A settings file truncated by
    // another program is found at the next read, reported, and moved aside under a name the
    // message gives. A write that fails for lack of space leaves the file's bytes as they were and
    // reports it with the file's path.
    void settingsProblemsFoundWhileRunningAreShownWhenTheyHappen()
    {
        test::TempRoot root;
        Start start;
        start.settings.write(QStringLiteral("Idioma"), QStringLiteral("1"));
        QVERIFY(start.startup.startupInitialize());
        start.startup.startupLoad();
        QVERIFY(start.startup.mainWindow());
        QVERIFY(start.dialogs.shown.isEmpty());

        // Another program spoils the settings file: the next setting read finds it and says so.
        const QString hive = root.file(QStringLiteral("registry/HKCU.reg"));
        // Cut off in the middle of a key header, so the file no longer parses.
        test::writeBytes(hive, "REGEDIT4\r\n[HKEY_CURRENT_USER\\Soft");
        start.settings.read(QStringLiteral("Dias"));
        QCOMPARE(start.dialogs.shown.size(), 1);
        QCOMPARE(start.dialogs.shown.last().icon, core::MessageIcon::Exclamation);
        QVERIFY(start.dialogs.shown.last().text.contains(QStringLiteral("The stored settings were damaged")));
        const QStringList kept = QDir(root.file(QStringLiteral("registry"))).entryList({QStringLiteral("HKCU.reg.damaged-*")});
        QCOMPARE(kept.size(), 1);
        QVERIFY(start.dialogs.shown.last().text.contains(kept.first()));

        // The disk fills up: the setting is not stored, the file keeps what it held, the user hears of it.
        start.settings.write(QStringLiteral("Dias"), QStringLiteral("0"));
        const QByteArray stored = test::readBytes(hive);
        {
            test::FileSizeLimit full(0);
            start.settings.write(QStringLiteral("Dias"), QStringLiteral("1"));
        }
        QCOMPARE(test::readBytes(hive), stored);
        QCOMPARE(start.dialogs.shown.size(), 2);
        QVERIFY(start.dialogs.shown.last().text.contains(QStringLiteral("The settings could not be stored")));
        QVERIFY(start.dialogs.shown.last().text.contains(QDir::toNativeSeparators(hive)));
    }

    // The first start of a day takes one daily snapshot before anything is changed. It still holds
    // the leftover temporary file under that file's own name, although the start renames it
    // afterwards. Another start on the same day adds none; a start on the next day adds a second.
    void theDaysFirstStartKeepsASnapshotOfTheDataBeforeChangingAnything()
    {
        test::TempRoot root;
        test::writeBytes(root.file(QStringLiteral("dorvanel/dorvnota/20261213.dat")), "the note");
        // A write cut short: the start renames it, so a snapshot taken first still holds it under this name.
        test::writeBytes(root.file(QStringLiteral("dorvanel/dorvagen/20261214.dat.Qw3Er5.varen-tmp")), "[00]Dentist");
        // Lists the snapshots through a fresh BackupKeeper on this root, using the clock of the
        // Start being checked.
        const auto snapshots
            = [&](const platform::Clock& clock) { return exchange::BackupKeeper(root.path(), clock).snapshots(); };
        {
            Start first;
            QVERIFY(first.startup.startupInitialize());
            const auto taken = snapshots(first.clock);
            QCOMPARE(taken.size(), 1);
            QCOMPARE(taken.first().reason, exchange::SnapshotReason::Daily);
            QFile file(root.file(QStringLiteral("backups/")) + taken.first().fileName);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QStringList held;
            // Only entries within the kept folders are unpacked, and their paths are collected for
            // the checks below.
            for (const exchange::SnapshotEntry& entry :
                 exchange::unpackSnapshot(file.readAll(), exchange::BackupKeeper::keptFolders()).entries)
                held << entry.path;
            QVERIFY(held.contains(QStringLiteral("dorvanel/dorvnota/20261213.dat")));
            QVERIFY(held.contains(QStringLiteral("dorvanel/dorvagen/20261214.dat.Qw3Er5.varen-tmp")));
        }
        {
            Start again; // the same day
            QVERIFY(again.startup.startupInitialize());
            QCOMPARE(snapshots(again.clock).size(), 1);
        }
        Start nextDay;
        // The clock is moved before startupInitialize, so this start sees a new day.
        nextDay.clock.set(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
        QVERIFY(nextDay.startup.startupInitialize());
        QCOMPARE(snapshots(nextDay.clock).size(), 2);
    }

    // A plain file where the backups folder belongs makes the snapshot fail. The start goes on,
    // one exclamation message names the native path, and the file's content is left untouched.
    void aSnapshotThatCannotBeTakenIsToldAndTheStartGoesOn()
    {
        test::TempRoot root;
        test::writeBytes(root.file(QStringLiteral("backups")), "a file where the folder should be");
        Start start;
        QVERIFY(start.startup.startupInitialize());
        QVERIFY(!start.dialogs.shown.isEmpty());
        QVERIFY(start.dialogs.shown.first().text.contains(QDir::toNativeSeparators(root.file(QStringLiteral("backups")))));
        QCOMPARE(start.dialogs.shown.first().icon, core::MessageIcon::Exclamation);
        QCOMPARE(test::readBytes(root.file(QStringLiteral("backups"))), QByteArray("a file where the folder should be"));
    }

    // Leftovers of interrupted writes are handled at start. A leftover beside a whole file, or an
    // empty one, is removed. A leftover that is the only copy, like the agenda entry or the HKLM
    // file with no hive beside it, is kept as *.recovered-*. One information message names each
    // kept file.
    void leftoversOfInterruptedWritesAreClearedAtStartKeepingTheOnlyCopies()
    {
        test::TempRoot root;
        {
            Start before;
            // Writing Idioma without starting up leaves a whole HKCU.reg, so the later start skips
            // the welcome form.
            before.settings.write(QStringLiteral("Idioma"), QStringLiteral("1"));
        }
        const auto at = [&](const char* name) { return root.file(QString::fromLatin1(name)); };
        const QByteArray hive = test::readBytes(at("registry/HKCU.reg"));
        test::writeBytes(at("registry/HKCU.reg.Ab12Cd.varen-tmp"), "REGEDIT4\r\n[HKEY_CU");
        test::writeBytes(at("registry/HKLM.reg.x9Y8z7"), "REGEDIT4\r\n"); // left by an earlier version, no hive beside it
        test::writeBytes(at("dorvanel/dorvnota/20261213.dat"), "the note");
        test::writeBytes(at("dorvanel/dorvnota/20261213.dat.x9Y8z7"), "the note, half");
        test::writeBytes(at("dorvanel/dorvagen/20261214.dat.Qw3Er5.varen-tmp"), "[00]Dentist");
        test::writeBytes(at("dorvanel/dorvfono/itemA.dat.Zx9Cv8.varen-tmp"), "");

        Start start;
        QVERIFY(start.startup.startupInitialize());
        QCOMPARE(test::readBytes(at("registry/HKCU.reg")), hive); // cleared before any setting is written
        start.startup.startupLoad();                              // the notes folder is listed while the main window is made
        QVERIFY(!start.startup.welcome());                        // the settings file was whole
        QCOMPARE(start.dialogs.shown.size(), 1);
        const QString message = start.dialogs.shown.first().text;
        QCOMPARE(start.dialogs.shown.first().icon, core::MessageIcon::Information);
        QVERIFY2(message.contains(QStringLiteral("An interrupted write left data")), qPrintable(message));

        // QDir::Hidden makes hidden files count too, so no leftover goes unlisted.
        const auto namesIn = [&](const char* folder) { return QDir(at(folder)).entryList(QDir::Files | QDir::Hidden); };
        QCOMPARE(namesIn("dorvanel/dorvnota"), QStringList{QStringLiteral("20261213.dat")});
        QCOMPARE(test::readBytes(at("dorvanel/dorvnota/20261213.dat")), QByteArray("the note"));
        QVERIFY(namesIn("dorvanel/dorvfono").isEmpty());
        const QStringList agenda = namesIn("dorvanel/dorvagen");
        QCOMPARE(agenda.size(), 1);
        QVERIFY(agenda.first().startsWith(QStringLiteral("20261214.dat.recovered-")));
        QCOMPARE(test::readBytes(at("dorvanel/dorvagen/") + agenda.first()), QByteArray("[00]Dentist"));
        const QStringList settings = namesIn("registry");
        QCOMPARE(settings.size(), 2);
        // entryList sorts by name, so HKCU.reg comes before the HKLM file.
        QCOMPARE(settings.first(), QStringLiteral("HKCU.reg"));
        QVERIFY(settings.last().startsWith(QStringLiteral("HKLM.reg.recovered-")));
        for (const QString& kept : {agenda.first(), settings.last()})
            QVERIFY2(message.contains(kept), qPrintable(kept));
    }

    // Even on a first start, with the welcome form still to come, a half-written note that is the
    // only copy is kept as recovered and named in the one message.
    void leftoversOfNotesAreClearedBeforeTheFirstLanguageChoice()
    {
        test::TempRoot root;
        test::writeBytes(root.file(QStringLiteral("dorvanel/dorvnota/20261213.dat.x9Y8z7.varen-tmp")), "a note, half");
        Start start;
        QVERIFY(start.startup.startupInitialize());
        start.startup.startupLoad();
        QVERIFY(start.startup.welcome());
        QCOMPARE(start.dialogs.shown.size(), 1);
        const QStringList notes = QDir(root.file(QStringLiteral("dorvanel/dorvnota"))).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().startsWith(QStringLiteral("20261213.dat.recovered-")), qPrintable(notes.first()));
        QVERIFY2(start.dialogs.shown.first().text.contains(notes.first()), qPrintable(start.dialogs.shown.first().text));
    }

    // For each of the data folder and the registry folder, a user's file in its place stops the
    // start with one critical message naming the folder, and the file keeps its content.
    void aDataRootThatCannotBeUsedIsReportedAndNothingIsOverwritten()
    {
        for (const char* folder : {"dorvanel", "registry"}) {
            test::TempRoot root;
            const QString blocked = root.file(QString::fromLatin1(folder));
            test::writeBytes(blocked, "a file of the user's where the folder belongs");
            Start start;
            QVERIFY(!start.startup.startupInitialize());
            QCOMPARE(start.dialogs.shown.size(), 1);
            QCOMPARE(start.dialogs.shown.first().icon, core::MessageIcon::Critical);
            QVERIFY(start.dialogs.shown.first().text.contains(QString::fromLatin1(folder)));
            QCOMPARE(test::readBytes(blocked), QByteArray("a file of the user's where the folder belongs"));
        }
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
