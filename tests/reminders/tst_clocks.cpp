// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/colors.h"
#include "core/twips.h"
#include "reminders/clockcommands.h"
#include "reminders/frmhora.h"
#include "reminders/onlinetimer.h"

#include "../support/mainwindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// Returns the ClockCommands held among the fixture's commands.
reminders::ClockCommands& clocks(const Fixture& f) { return f.commands<reminders::ClockCommands>(); }

QDateTime at(int hour, int minute, int second) { return {QDate(2026, 12, 13), QTime(hour, minute, second)}; }

// Writes sixteen bytes shaped as the start of a wave file under the root and returns the path; the
// explicit size keeps the zero bytes.
QString waveFile(const Fixture& f, const char* name)
{
    const QString path = f.root.file(QString::fromLatin1(name));
    test::writeBytes(path, QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
    return path;
}

// Pairs a label's text colour with its background colour.
struct Colours {
    QColor text;
    QColor background; // invalid: transparent
    bool operator==(const Colours& other) const { return text == other.text && background == other.background; }
};

// The background is read only when the label fills it; otherwise it counts as invalid, since a
// palette colour that is not painted is not seen.
Colours coloursOf(const QLabel* label)
{
    return {label->palette().color(QPalette::WindowText),
            label->autoFillBackground() ? label->palette().color(QPalette::Window) : QColor()};
}

} // namespace

class ClocksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theBarShowsTheDateAndTimeInTheLowerRightCorner()
    {
        Fixture f;
        // The clock is set before load, so the bar's first text shows this time.
        f.clock.set(at(10, 12, 5));
        f.load();
        f.action("mnuHoraFecha")->trigger();
        reminders::frmHora* bar = clocks(f).clockBar();
        QVERIFY(bar && bar->isVisible());
        QVERIFY(bar->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(bar->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The bar always has the fixed size of 200 by 16.
        QCOMPARE(bar->size(), QSize(200, 16));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The offsets 3020 and 680 go through core::px and are measured back from the screen's
        // bottom-right corner; the + 1 is there because QRect's right() and bottom() are one less
        // than the edge.
        QCOMPARE(bar->pos(), QPoint(screen.right() + 1 - core::px(3020), screen.bottom() + 1 - core::px(680)));
        // The time shows at once, before the first tick.
        const QString date = QLocale::system().toString(QDate(2026, 12, 13), QStringLiteral("ddd dd-MMM-yyyy"));
        // The date uses the system locale as weekday, day, month abbreviation and year, followed
        // by two spaces and hh:mm:ss.
        QCOMPARE(bar->Label1->text(), date + QStringLiteral("  10:12:05"));
        f.clock.set(at(10, 12, 6));
        bar->tick();
        QCOMPARE(bar->Label1->text(), date + QStringLiteral("  10:12:06"));
        QCOMPARE(bar->Label1->toolTip(), QStringLiteral("Doble clic para Salir"));
        // 10:12 is no mark, so there is no beep.
        QCOMPARE(f.sound.beeps, 0);
        // A second use of the menu shows the same bar.
        f.action("mnuHoraFecha")->trigger();
        // The same bar is reused rather than a second one created.
        QCOMPARE(clocks(f).clockBar(), bar);
    }

    void aMarkBeepsAndFlashesForFiveSeconds()
    {
        Fixture f;
        // 14:29:59 is just before the 14:30 mark, so this tick must stay silent.
        f.clock.set(at(14, 29, 59));
        f.load();
        clocks(f).openClockBar();
        reminders::frmHora* bar = clocks(f).clockBar();
        bar->tick();
        QCOMPARE(f.sound.beeps, 0);

        QList<Colours> flashes;
        // This runs at each pause of the clock, recording the label's colours during each flash
        // step.
        f.clock.duringWait = [&] { flashes << coloursOf(bar->Label1); };
        f.clock.set(at(14, 30, 0));
        bar->tick();
        const QColor cyan(0, 255, 255), yellow(Qt::yellow), black(Qt::black), red(Qt::red);
        QCOMPARE(f.sound.beeps, 1);
        // There is one beep and five pauses, alternating yellow on black with cyan on red,
        // starting with yellow.
        QCOMPARE(flashes, (QList<Colours>{{yellow, black}, {cyan, red}, {yellow, black}, {cyan, red}, {yellow, black}}));
        // Afterwards the label is cyan with no filled background, and the flashing has ended.
        QCOMPARE(coloursOf(bar->Label1), (Colours{cyan, QColor()}));
        QVERIFY(!bar->flashing());

        // The rest of the mark's minute chimes no more.
        f.clock.duringWait = nullptr;
        // 14:30:06 is still in the mark's minute, so no further beep.
        f.clock.set(at(14, 30, 6));
        bar->tick();
        QCOMPARE(f.sound.beeps, 1);
    }

    void theChosenChimePlaysAndAVanishedOneBeeps()
    {
        Fixture f;
        const QString chime = waveFile(f, "chime.wav");
        // The stored MusicaHora setting holds the chime file's path.
        f.settings.write(QStringLiteral("MusicaHora"), chime);
        f.clock.set(at(9, 0, 0));
        f.load();
        // A stored chime leaves the menu item checked after load.
        QVERIFY(f.action("mnuAlarmaHora")->isChecked());
        clocks(f).openClockBar();
        // The 09:00 mark plays the file instead of beeping.
        clocks(f).clockBar()->tick();
        QCOMPARE(f.sound.played, QStringList{chime});
        QCOMPARE(f.sound.beeps, 0);

        QVERIFY(QFile::remove(chime));
        // With the file deleted, the 09:30 mark gives one beep, and the played list is unchanged.
        f.clock.set(at(9, 30, 0));
        clocks(f).clockBar()->tick();
        QCOMPARE(f.sound.played, QStringList{chime});
        QCOMPARE(f.sound.beeps, 1);
        QVERIFY(f.action("mnuAlarmaHora")->isChecked()); // the item keeps its check mark
    }

    void closingTheBarWhileItFlashesLosesNothing()
    {
        Fixture f;
        f.clock.set(at(11, 0, 0));
        f.load();
        clocks(f).openClockBar();
        // QPointer becomes null once the bar is deleted, so the test can see it close.
        QPointer<reminders::frmHora> bar = clocks(f).clockBar();
        // A double-click during the first flash pause closes the bar in the middle of the chime.
        f.clock.duringWait = [&] {
            if (bar && bar->isVisible())
                QTest::mouseDClick(bar->Label1, Qt::LeftButton);
        };
        bar->tick();
        // QTRY waits for the deferred deletion to happen.
        QTRY_VERIFY(bar.isNull());
        QVERIFY(!clocks(f).clockBar());
        f.clock.duringWait = nullptr;
        clocks(f).openClockBar(); // opens anew, its mark not yet chimed
        clocks(f).clockBar()->tick();
        // There are two beeps: one from the closed bar, and one from the new bar, whose rule has
        // not yet seen this minute.
        QCOMPARE(f.sound.beeps, 2);
    }

    void theChimeSoundChoice_data()
    {
        // "cancel" queues no file; any other answer is a file name under the root.
        QTest::addColumn<QString>("answer"); // "cancel", or a file name in the root
        // This is the expected stored setting: "0" after a cancel, otherwise a name resolved under
        // the root.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("cancel") << "cancel"
                                << "0" << false;
        QTest::newRow("a WAVE file") << "bell.wav"
                                     << "bell.wav" << true;
        QTest::newRow("upper case") << "BELL.WAV"
                                    << "BELL.WAV" << true;
        // An mp3 is not taken: the earlier wave stays stored and the item stays checked.
        QTest::newRow("another kind of file") << "bell.mp3"
                                              << "previous.wav" << true;
    }

    void theChimeSoundChoice()
    {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        Fixture f;
        const QString previous = waveFile(f, "previous.wav");
        f.settings.write(QStringLiteral("MusicaHora"), previous);
        f.load();
        // The dialog double returns the queued file; nothing is queued for the cancel row.
        if (answer != QStringLiteral("cancel"))
            f.dialogs.files << f.root.file(answer);
        f.action("mnuAlarmaHora")->trigger();
        // The chooser offers WAV files only.
        QCOMPARE(f.dialogs.fileFilters, QStringList{QStringLiteral("Archivos de Audio WAV|*.WAV")});
        const QString expected = stored == QStringLiteral("0") ? stored : f.root.file(stored);
        QCOMPARE(f.settings.read(QStringLiteral("MusicaHora")), expected);
        QCOMPARE(f.action("mnuAlarmaHora")->isChecked(), checked);
        // After a cancel, chime() is empty although the setting reads "0".
        QCOMPARE(clocks(f).chime(), stored == QStringLiteral("0") ? QString() : expected);
    }

    void theStartChoices_data()
    {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("connection");
        // An empty column means the setting is not written before load.
        QTest::newRow("missing") << ""
                                 << "";
        QTest::newRow("both") << "1"
                              << "1";
        QTest::newRow("clock only") << "1"
                                    << "0";
        // Only a missing setting or "0" counts as off, so "yes" opens the timer.
        QTest::newRow("any other text") << "0"
                                        << "yes";
    }

    void theStartChoices()
    {
        QFETCH(QString, clock);
        QFETCH(QString, connection);
        Fixture f;
        if (!clock.isEmpty())
            f.settings.write(QStringLiteral("RelojInicio"), clock);
        if (!connection.isEmpty())
            f.settings.write(QStringLiteral("ConexionInicio"), connection);
        f.load();
        // Any value other than empty or "0" opens the strip at start.
        const bool clockOpens = !clock.isEmpty() && clock != QStringLiteral("0");
        const bool connectionOpens = !connection.isEmpty() && connection != QStringLiteral("0");
        QCOMPARE(f.action("mnuInicioReloj")->isChecked(), clockOpens);
        QCOMPARE(f.action("mnuConexionInicio")->isChecked(), connectionOpens);
        QCOMPARE(clocks(f).clockBar() != nullptr, clockOpens);
        QCOMPARE(clocks(f).connectionTimer() != nullptr, connectionOpens);
        // A missing setting is written back as "0" by load.
        QCOMPARE(f.settings.read(QStringLiteral("RelojInicio")), clock.isEmpty() ? QStringLiteral("0") : clock);
        QCOMPARE(f.settings.read(QStringLiteral("ConexionInicio")), connection.isEmpty() ? QStringLiteral("0") : connection);
    }

    void stripsOpenedAtStartSpeakTheStoredLanguage()
    {
        Fixture f;
        // A stored language together with both start settings makes both strips open already
        // showing that language's tips.
        f.settings.write(QStringLiteral("Idioma"), QStringLiteral("2"));
        f.settings.write(QStringLiteral("RelojInicio"), QStringLiteral("1"));
        f.settings.write(QStringLiteral("ConexionInicio"), QStringLiteral("1"));
        f.load();
        // QTRY gives the strips time to appear with their texts.
        QTRY_COMPARE(clocks(f).clockBar()->Label1->toolTip(), QStringLiteral("Click double pour Sortir"));
        QCOMPARE(clocks(f).connectionTimer()->Label1->toolTip(), QStringLiteral("Click double pour Sortir"));
        // Choosing Portuguese from the menu changes the open bar's tip.
        f.action("mnuPortugues")->trigger();
        QTRY_COMPARE(clocks(f).clockBar()->Label1->toolTip(), QStringLiteral("Cancele com dobro clic"));
        // Spanish is installed again so the next tests find the texts they expect.
        i18n::installLanguage(i18n::Language::Spanish);
    }

    void flippingAStartChoiceChangesOnlyTheSetting()
    {
        Fixture f;
        f.load();
        clocks(f).openClockBar();
        // Each trigger flips the stored "1" and "0", while the open bar is left as it is.
        f.action("mnuInicioReloj")->trigger();
        QCOMPARE(f.settings.read(QStringLiteral("RelojInicio")), QStringLiteral("1"));
        f.action("mnuInicioReloj")->trigger();
        QCOMPARE(f.settings.read(QStringLiteral("RelojInicio")), QStringLiteral("0"));
        QVERIFY(clocks(f).clockBar() && clocks(f).clockBar()->isVisible());
        // The connection start choice stores "1" without opening the timer.
        f.action("mnuConexionInicio")->trigger();
        QCOMPARE(f.settings.read(QStringLiteral("ConexionInicio")), QStringLiteral("1"));
        QVERIFY(!clocks(f).connectionTimer());
    }

    void theConnectionTimerCountsAndLogsEachConnection()
    {
        Fixture f;
        f.connectivity.online = true;
        f.load();
        f.action("mnuOnLineTimer")->trigger();
        reminders::onLineTimer* timer = clocks(f).connectionTimer();
        QVERIFY(timer && timer->isVisible());
        // The timer sits at the top-left corner, two pixels above the screen's edge.
        QCOMPARE(timer->pos(), QPoint(0, -2));
        QCOMPARE(timer->Label1->toolTip(), QStringLiteral("Doble clic para Salir"));
        QCOMPARE(timer->Text1->toolTip(), QStringLiteral("Esc para Salir"));
        // Its figures read on its dark display (white on mid grey did not).
        const QPalette display = timer->Text1->palette();
        // The Disabled group's text and base colours of Text1 are compared against the legibility
        // threshold.
        QVERIFY(core::contrastRatio(display.color(QPalette::Disabled, QPalette::Text),
                                    display.color(QPalette::Disabled, QPalette::Base))
                >= core::legibleContrast);
        // The log is logTime.txt directly under the data root.
        const QString log = f.paths.dataRoot + QStringLiteral("logTime.txt");
        QCOMPARE(timer->logPath(), log);

        // The first online tick shows 0:00 and writes the start line at once.
        timer->tick();
        QCOMPARE(timer->Text1->text(), QStringLiteral("0:00"));
        // Only the start of the line is checked: "Start: " followed by the system locale's short
        // date.
        const QString start = QStringLiteral("Start: ") + QLocale::system().toString(f.clock.now().date(), QLocale::ShortFormat);
        QVERIFY2(test::readBytes(log).startsWith(start.toLatin1()), test::readBytes(log).constData());
        // 75 seconds later the display reads 1:15.
        f.clock.set(f.clock.now().addSecs(75));
        timer->tick();
        QCOMPARE(timer->Text1->text(), QStringLiteral("1:15"));
        // Going offline keeps 1:15 on show and appends its duration to the log.
        f.connectivity.online = false;
        f.clock.set(f.clock.now().addSecs(5));
        timer->tick();
        QCOMPARE(timer->Text1->text(), QStringLiteral("1:15"));
        QVERIFY(test::readBytes(log).endsWith("\r\nConexion's Time: 1:15\r\n"));
        f.connectivity.online = true;
        // The tick back online starts a new connection and logs its start; three seconds later it
        // shows 0:03.
        timer->tick();
        f.clock.set(f.clock.now().addSecs(3));
        timer->tick();
        QCOMPARE(timer->Text1->text(), QStringLiteral("0:03"));
        // Esc closes the timer, and closing logs the 0:03 duration.
        QTest::keyClick(timer, Qt::Key_Escape);
        QTRY_VERIFY(!clocks(f).connectionTimer());
        // Splitting on LF gives the four lines plus the empty piece after the final CR LF; each
        // line keeps its CR.
        const QList<QByteArray> lines = test::readBytes(log).split('\n');
        QCOMPARE(lines.size(), 5); // four lines and the end
        QVERIFY(lines[2].startsWith("Start: "));
        QCOMPARE(lines[3], QByteArray("Conexion's Time: 0:03\r"));
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void endingTheOrganiserLogsTheOpenConnection()
    {
        Fixture f;
        f.settings.write(QStringLiteral("ConexionInicio"), QStringLiteral("1"));
        f.connectivity.online = true;
        f.load();
        // The start setting opens the timer without the menu; QTRY waits for it.
        QTRY_VERIFY(clocks(f).connectionTimer());
        reminders::onLineTimer* timer = clocks(f).connectionTimer();
        timer->tick();
        // 42 seconds online gives 0:42.
        f.clock.set(f.clock.now().addSecs(42));
        timer->tick();
        // Closing the main window logs the duration of the connection that is still open.
        QVERIFY(f.window->close());
        const QString log = f.paths.dataRoot + QStringLiteral("logTime.txt");
        QVERIFY2(test::readBytes(log).endsWith("\r\nConexion's Time: 0:42\r\n"), test::readBytes(log).constData());
    }

    void aLogThatCannotBeWrittenIsToldOnce()
    {
        Fixture f;
        const QString log = f.paths.dataRoot + QStringLiteral("logTime.txt");
        // A folder at the log's path makes every write of the log fail.
        QVERIFY(QDir().mkpath(log));
        f.connectivity.online = true;
        f.load();
        clocks(f).openConnectionTimer();
        reminders::onLineTimer* timer = clocks(f).connectionTimer();
        // The start, the drop and the new start each try to write, yet only one message is shown.
        timer->tick();
        f.connectivity.online = false;
        timer->tick();
        f.connectivity.online = true;
        timer->tick();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown[0].text.startsWith(QStringLiteral("No se pudo escribir el registro de conexiones:")));
        QVERIFY(f.dialogs.shown[0].text.contains(QStringLiteral("logTime.txt")));
        // The folder standing in the log's place is left as it was.
        QVERIFY(QFileInfo(log).isDir());
        QCOMPARE(timer->Text1->text(), QStringLiteral("0:00")); // it goes on counting
    }

    void closingWhileNotConnectedWritesNothing()
    {
        Fixture f;
        f.load();
        clocks(f).openConnectionTimer();
        reminders::onLineTimer* timer = clocks(f).connectionTimer();
        // Never online, the display stays empty.
        timer->tick();
        QVERIFY(timer->Text1->text().isEmpty());
        // A double-click on the label closes the timer.
        QTest::mouseDClick(timer->Label1, Qt::LeftButton);
        QTRY_VERIFY(!clocks(f).connectionTimer());
        // No connection was made, so no log file is created.
        QVERIFY(!QFile::exists(f.paths.dataRoot + QStringLiteral("logTime.txt")));
    }
};

// QTEST_MAIN provides main and runs each private slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(ClocksTest)
#include "tst_clocks.moc"
