// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/notebox.h"
#include "platform/processtable.h"
#include "utilities/frmmata.h"
#include "utilities/frmmemoria.h"
#include "utilities/frmpost.h"
#include "utilities/utilitycommands.h"

#include "../support/mainwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// Reaches the fixture's UtilityCommands instance, through which the tests get the post-its, the
// memory window and the process viewer that the menu actions opened.
utilities::UtilityCommands& tools(const Fixture& f) { return f.commands<utilities::UtilityCommands>(); }

// Collects the items' texts in display order, so that a whole list can be compared with one
// QCOMPARE or searched with count and contains.
QStringList entriesOf(const QListWidget* list)
{
    QStringList entries;
    for (int k = 0; k < list->count(); ++k)
        entries << list->item(k)->text();
    return entries;
}

// A program of the test's own, a copy of sleep under a chosen name, running until the test ends.
struct Sleeper {
    // The process is held by pointer so that the Sleeper's destructor decides when it ends; it
    // runs sleep with 120 seconds, long enough to outlast any test here.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    // Copies the system's sleep to a file of the given name in the test's root, so that the
    // process table lists the process under that name. A copy left by an earlier Sleeper is
    // reused, which lets two processes share one name. Any failure to copy or start aborts the
    // whole run.
    Sleeper(const test::TempRoot& root, const QString& name)
    {
        const QString program = root.file(name);
        if (!QFile::exists(program) && !QFile::copy(QStringLiteral("/bin/sleep"), program))
            qFatal("cannot copy sleep to %s", qPrintable(program));
        process->start(program, {QStringLiteral("120")});
        if (!process->waitForStarted(5000))
            qFatal("cannot start %s", qPrintable(program));
    }
    ~Sleeper()
    {
        // Kills only what still runs, and waits up to five seconds, so that no sleep outlives the
        // test whether the viewer ended it or not.
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    // Reads the state without waiting, so a process that was ended elsewhere may still count as
    // running until Qt notices its end. The tests use it only for processes that must still be
    // running.
    bool running() const { return process->state() == QProcess::Running; }
    // Ended, whether the end was noticed while events ran or is waited for now.
    bool ended() const { return process->state() == QProcess::NotRunning || process->waitForFinished(5000); }
};

// Program names of this run of the test alone, so that runs side by side never end each other's.
QString ownName(const char* pattern) { return QString::fromUtf8(pattern).arg(QCoreApplication::applicationPid()); }

// Finds the exact entry in List1 and scrolls it into view so the clicks land on a visible row. If
// the entry is absent, QVERIFY2 records the failure and returns from this helper.
void doubleClickEntry(utilities::frmMata* viewer, const QString& entry)
{
    const QList<QListWidgetItem*> items = viewer->List1->findItems(entry, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(entry + QStringLiteral(" is not listed")));
    QListWidget* list = viewer->List1;
    list->scrollToItem(items.first());
    // The centre is in viewport coordinates, which is where the mouse events are sent.
    const QPoint centre = list->visualItemRect(items.first()).center();
    // As a mouse does it: a click, then the second press that makes it a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

class UtilitiesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each slot builds its own Fixture and loads it, so no post-it, window or setting carries over
    // from one test to the next.
    void threePostItsKeepTheirOwnTextsAndColours()
    {
        Fixture f;
        f.load();
        // Three triggers of the action open three separate notes. postIts returns them in opening
        // order, and the indexing into texts relies on that order.
        for (int k = 0; k < 3; ++k)
            f.action("mnuPost")->trigger();
        const QList<utilities::FrmPost*> notes = tools(f).postIts();
        QCOMPARE(notes.size(), 3);
        const QStringList texts{QStringLiteral("comprar pan"), QStringLiteral("llamar a Ana"), QStringLiteral("ñandú café")};
        for (int k = 0; k < 3; ++k) {
            utilities::FrmPost* note = notes[k];
            QVERIFY(note->isVisible());
            QCOMPARE(note->windowTitle(), QStringLiteral("Varen's Post-It"));
            QCOMPARE(note->minimumSize(), QSize(3225 / 15, 1185 / 15)); // a fixed size: no border to drag
            QCOMPARE(note->maximumSize(), note->minimumSize());
            QVERIFY(note->txtPost->toPlainText().isEmpty());
            QVERIFY(!note->txtPost->accessibleName().isEmpty()); // a screen reader names the note's text
            QCOMPARE(note->noteColour(), QColor(0, 255, 255));
            QVERIFY(note->mnuFijar->isChecked());
            QVERIFY(note->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // Typing goes through key events, so each note's own text box receives only its own
            // text.
            Fixture::type(note->txtPost, texts[k]);
        }
        // The fixture's dialog queue answers the next two colour dialogs in turn: 255 for the
        // first, and no choice for the second. Each dialog records in initialColors the colour it
        // was opened with.
        f.dialogs.colors << 255u << std::nullopt; // red for the second; the third's dialog is cancelled
        notes[1]->mnuColor1->trigger();
        notes[2]->mnuColor1->trigger();
        // Both dialogs open with the same starting colour, because neither note had a chosen
        // colour yet. The cancelled dialog leaves the third note as it was.
        QCOMPARE(f.dialogs.initialColors, (QList<quint32>{16776960u, 16776960u}));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(notes[k]->txtPost->toPlainText(), texts[k]);
        QCOMPARE(notes[0]->noteColour(), QColor(0, 255, 255));
        QCOMPARE(notes[1]->noteColour(), QColor(255, 0, 0));
        QCOMPARE(notes[2]->noteColour(), QColor(0, 255, 255));
        QVERIFY(notes[1]->mnuFijar->isChecked()); // on top again after its dialog

        // The next colour dialog starts from the last choice.
        notes[1]->mnuColor1->trigger();
        // The second note's next dialog opens with 255, the value that was chosen for that note.
        QCOMPARE(f.dialogs.initialColors.last(), 255u);

        // A closed note leaves postIts only once its deletion runs in the event loop, hence
        // QTRY_COMPARE. The first survivor is then the second note.
        notes[0]->close();
        QTRY_COMPARE(tools(f).postIts().size(), 2);
        QCOMPARE(tools(f).postIts()[0]->txtPost->toPlainText(), texts[1]);
    }

    void thePostItsMenu()
    {
        Fixture f;
        f.load();
        utilities::FrmPost* note = tools(f).newPostIt();
        QCOMPARE(note->mnuvisible->title(), QStringLiteral("Menu"));
        QCOMPARE(note->mnuFijar->text(), QStringLiteral("Siempre Visible"));
        QCOMPARE(note->mnuNueva->text(), QStringLiteral("Nuevo"));
        QCOMPARE(note->mnuColor1->text(), QStringLiteral("Color"));
        // Unchecking Siempre Visible drops the on-top flag but keeps the note shown, even though
        // changing the window flags hides a widget in Qt until it is shown again.
        note->mnuFijar->trigger();
        QVERIFY(!note->mnuFijar->isChecked());
        QVERIFY(!note->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(note->isVisible());
        note->mnuFijar->trigger();
        QVERIFY(note->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Nuevo on an existing note opens another note, so two are listed.
        note->mnuNueva->trigger();
        QCOMPARE(tools(f).postIts().size(), 2);

        // In English the items follow the language.
        i18n::installLanguage(i18n::Language::French);
        // The language is French only while this note is built, then Spanish is restored for what
        // follows. The note still shows French texts afterwards.
        utilities::FrmPost* french = tools(f).newPostIt();
        i18n::installLanguage(i18n::Language::Spanish);
        QCOMPARE(french->mnuFijar->text(), QStringLiteral("Toujours Visible"));
        QCOMPARE(french->mnuNueva->text(), QStringLiteral("Nouveau"));
        QCOMPARE(french->mnuColor1->text(), QStringLiteral("Couleur"));
    }

    void aPostItHoldsAtMost28000Characters()
    {
        Fixture f;
        f.load();
        utilities::FrmPost* note = tools(f).newPostIt();
        // 27999 characters leave room for one more. Typing "ab" adds the a, the b is refused at
        // 28000, and the refusal beeps once.
        note->txtPost->setPlainText(QString(27999, u'x'));
        note->txtPost->moveCursor(QTextCursor::End);
        Fixture::type(note->txtPost, QStringLiteral("ab"));
        QCOMPARE(note->txtPost->toPlainText().size(), 28000);
        QCOMPARE(f.sound.beeps, 1);
    }

    void textDraggedOutOfAPostItIsCopiedAndTextComesIn()
    {
        Fixture f;
        f.load();
        utilities::FrmPost* note = tools(f).newPostIt();
        note->txtPost->setPlainText(QStringLiteral("buy bread today"));
        QTextCursor word(note->txtPost->document());
        // Positions 4 to 9 select the word "bread".
        word.setPosition(4);
        word.setPosition(9, QTextCursor::KeepAnchor);
        note->txtPost->setTextCursor(word);
        // A drag that moves the word out takes it from the box; the post-it keeps it.
        note->txtPost->keepNoteAcross([&] { note->txtPost->textCursor().removeSelectedText(); });
        QCOMPARE(note->txtPost->toPlainText(), QStringLiteral("buy bread today"));

        QGuiApplication::clipboard()->setText(QStringLiteral("milk, "));
        note->txtPost->moveCursor(QTextCursor::Start);
        // A paste at the start inserts the clipboard text before the existing text.
        note->txtPost->paste();
        QCOMPARE(note->txtPost->toPlainText(), QStringLiteral("milk, buy bread today"));
    }

    void theMemoryWindowShowsTheFiguresAtOnceAndKeepsThemWhenAReadingFails()
    {
        Fixture f;
        platform::MemoryFigures figures;
        // The labels divide by a million: 96000000 of 128000000 physical bytes in use gives 96 MB
        // and 75%, and 1000000000 of 4000000000 virtual bytes gives 1000 MB and 25%.
        figures.totalPhysical = 128000000;
        figures.availablePhysical = 32000000;
        figures.totalVirtual = 4000000000;
        figures.availableVirtual = 3000000000;
        // With a page-file total of zero, the test checks only the prefix of the page-file label.
        figures.totalPageFile = 0;
        // The figures are set before load, so the window's first reading already sees them.
        f.memory.figures = figures;
        f.load();
        f.action("mnuMemoria")->trigger();
        utilities::frmMemoria* memory = tools(f).memoryWindow();
        QVERIFY(memory && memory->isVisible());
        QCOMPARE(memory->windowTitle(), QStringLiteral("Varen's Memory Status"));
        QCOMPARE(memory->pos(), QPoint(0, 0));
        // The labels fill soon after the window opens, without waiting for the timer's first tick
        // ten seconds later.
        QTRY_VERIFY(!memory->lblFisica->text().isEmpty());
        QCOMPARE(memory->Timer1->interval(), 10000);
        const QLocale locale = QLocale::system();
        // Formats a value as the window is expected to: the system locale, two decimals and no
        // group separator, so 1000 reads 1000.00 in an English locale rather than 1,000.00.
        const auto number = [&](double value) {
            QLocale plain(locale);
            plain.setNumberOptions(QLocale::OmitGroupSeparator);
            return plain.toString(value, 'f', 2);
        };
        QCOMPARE(memory->lblFisica->text(),
                 QStringLiteral("Memoria Fisica Usada (RAM) : %1 MB   %2%   Total => %3 MB   ")
                     .arg(number(96), number(75), number(128)));
        QCOMPARE(memory->lblVirtual->text(),
                 QStringLiteral("Memoria Virtual Usada : %1 MB   %2%   Total => %3 MB   ")
                     .arg(number(1000), number(25), number(4000)));
        QVERIFY(memory->lblPaginacionUsado->text().startsWith(QStringLiteral("Archivo de Paginacion Usado : ")));
        // The bar counts in units of 1024 × 1024 bytes, unlike the labels: 96000000 / 1048576
        // gives 91, and the maximum, 128000000 / 1048576, gives 122.
        QCOMPARE(memory->barraFisica->value(), 96000000 / (1024 * 1024));
        QCOMPARE(memory->barraFisica->maximum(), 128000000 / (1024 * 1024));

        const QString shown = memory->lblFisica->text();
        // With no figures available, the next tick's reading fails and the labels keep the last
        // text they showed.
        f.memory.figures.reset();
        memory->tick();
        QCOMPARE(memory->lblFisica->text(), shown);

        // Esc hides the window; its readings go on.
        QTest::keyClick(memory, Qt::Key_Escape);
        QVERIFY(!memory->isVisible());
        QVERIFY(memory->Timer1->isActive());
        // Escape only hides the window, so the menu shows the same window again, with its timer
        // still running.
        f.action("mnuMemoria")->trigger();
        QCOMPARE(tools(f).memoryWindow(), memory);
        QVERIFY(memory->isVisible());
    }

    void theProcessViewerEndsOnlyTheDoubleClickedProgram()
    {
        Fixture f;
        // Real processes take real time to end: the grace is waited on the system's clock.
        platform::SystemClock clock;
        // The environment mixes the fixture's fakes with the real clock and the real process
        // table, so the viewer lists and ends the Sleepers themselves.
        core::Environment machine{clock,      f.dialogs,     f.sound, f.shell,
                                  f.printers, f.settings,    f.paths, platform::systemProcessTable(),
                                  f.memory,   f.connectivity};
        // Each name carries this run's process id. longerName contains name, and oddName has a
        // space, capitals and a non-ASCII letter, so ending must match the whole name and still
        // work beyond ASCII.
        const QString name = ownName("vrn%1nap"), longerName = ownName("xvrn%1nap"), oddName = ownName("Vrn %1 Nap ñ");
        Sleeper picked(f.root, name);
        // A second Sleeper with the same name reuses the copied file, which gives two processes
        // with one name.
        Sleeper twice(f.root, name);
        Sleeper longer(f.root, longerName);
        Sleeper odd(f.root, oddName);
        utilities::frmMata viewer(machine);
        viewer.show();
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Varen's Process Viewer"));
        QCOMPARE(viewer.List1->toolTip(), QStringLiteral("Haz doble clic para eliminar un proceso !!!"));
        QVERIFY(viewer.Timer1->isActive());
        QStringList listed = entriesOf(viewer.List1);
        QCOMPARE(listed.count(name), 2);
        QCOMPARE(listed.count(longerName), 1);
        // The viewer lists names in lower case, so oddName appears lowered.
        QCOMPARE(listed.count(oddName.toLower()), 1);

        // One double click ends every process of that name and leaves alone any name that merely
        // contains it.
        doubleClickEntry(&viewer, name);
        QVERIFY(picked.ended());
        QVERIFY(twice.ended());
        QCOMPARE(picked.process->exitStatus(), QProcess::CrashExit); // ended by a signal
        QVERIFY(longer.running());
        QVERIFY(odd.running());
        // A successful ending shows no message, and the ended entry leaves the list.
        QVERIFY(f.dialogs.shown.isEmpty());
        listed = entriesOf(viewer.List1);
        QVERIFY(!listed.contains(name));
        QVERIFY(listed.contains(longerName));

        // A name with a space and a letter beyond ASCII ends as well.
        doubleClickEntry(&viewer, oddName.toLower());
        QVERIFY(odd.ended());
        QVERIFY(longer.running());
    }

    void aProgramThatEndedMeanwhileIsTold()
    {
        Fixture f;
        // Real processes take real time to end: the grace is waited on the system's clock.
        platform::SystemClock clock;
        core::Environment machine{clock,      f.dialogs,     f.sound, f.shell,
                                  f.printers, f.settings,    f.paths, platform::systemProcessTable(),
                                  f.memory,   f.connectivity};
        const QString name = ownName("vrn%1brief");
        // Held by unique_ptr so that the process can be ended in the middle of the test; the
        // Sleeper's destructor kills it.
        auto gone = std::make_unique<Sleeper>(f.root, name);
        utilities::frmMata viewer(machine);
        viewer.show();
        QVERIFY(entriesOf(viewer.List1).contains(name));
        viewer.Timer1->stop(); // the list stays as it was shown
        // The program is ended behind the viewer's back, while its stopped list still shows it.
        gone.reset();
        // The double click then finds no such process: one message names the program, and the
        // stale entry is dropped.
        doubleClickEntry(&viewer, name);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("El programa %1 ya no está en ejecución.").arg(name));
        QVERIFY(!entriesOf(viewer.List1).contains(name));
    }

    void whatMayNotBeEndedIsTold()
    {
        Fixture f;
        // The fake table holds a single process, 40, and refuses to end it.
        f.processes.add(40, QStringLiteral("guarded"));
        f.processes.notAllowed = {40};
        f.load();
        f.action("mnuMata")->trigger();
        utilities::frmMata* viewer = tools(f).processViewer();
        // KillApp returns false for a refused process, and the message names it with its id in
        // parentheses.
        QVERIFY(viewer->KillApp(QStringLiteral("guarded")) == false);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("No se permite terminar estos procesos:\nguarded (40)"));
        // A refused process stays listed.
        QCOMPARE(entriesOf(viewer->List1), QStringList{QStringLiteral("guarded")});
        QVERIFY(viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // on top again after the message
    }

    void aRefreshEndsNothingAndEscStopsIt()
    {
        Fixture f;
        f.processes.add(7, QStringLiteral("Editor"));
        f.load();
        f.action("mnuMata")->trigger();
        utilities::frmMata* viewer = tools(f).processViewer();
        QCOMPARE(entriesOf(viewer->List1), QStringList{QStringLiteral("editor")});
        f.processes.add(8, QStringLiteral("mail"));
        // refresh rereads the table: mail appears after editor, both lowered, and the fake table's
        // asked list stays empty, so a refresh ends nothing.
        viewer->refresh();
        QCOMPARE(entriesOf(viewer->List1), (QStringList{QStringLiteral("editor"), QStringLiteral("mail")}));
        QVERIFY(f.processes.asked.isEmpty());
        // Escape hides the viewer and stops its timer. The menu then shows the same window again,
        // restarts the timer and rereads the table, so "late" is listed last.
        QTest::keyClick(viewer, Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
        QVERIFY(!viewer->Timer1->isActive());
        f.processes.add(9, QStringLiteral("late"));
        f.action("mnuMata")->trigger();
        QCOMPARE(tools(f).processViewer(), viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->Timer1->isActive());
        QCOMPARE(entriesOf(viewer->List1).last(), QStringLiteral("late"));
    }

    void theOrganisersOwnEntryEndsItKeepingTheNote()
    {
        Fixture f;
        // Process 77 is marked as the organiser's own, so its entry is the running program itself.
        f.processes.own = 77;
        f.processes.add(77, QStringLiteral("varen"));
        f.load();
        // A note is typed on day 20 before the program is ended from the viewer.
        f.openDay(20);
        Fixture::type(f.note(), QStringLiteral("kept on the way out"));
        f.action("mnuMata")->trigger();
        utilities::frmMata* viewer = tools(f).processViewer();
        // Ending its own entry asks the table to end nothing and shows no message. Instead the
        // main window closes, and the note typed before is written to its file on the way out.
        doubleClickEntry(viewer, QStringLiteral("varen"));
        QVERIFY(f.processes.asked.isEmpty());
        QVERIFY(f.dialogs.shown.isEmpty());
        QVERIFY(!f.window->isVisible());
        QCOMPARE(test::readBytes(f.noteFile("20261220")), QByteArray("kept on the way out"));
    }
};

QTEST_MAIN(UtilitiesTest)
#include "tst_utilities.moc"
