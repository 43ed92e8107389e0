#include "calendar/daycell.h"
#include "calendar/monthgrid.h"
#include "calendar/notebox.h"
#include "core/datafolders.h"
#include "core/settings.h"
#include "core/shell/frmcalendario.h"

#include "../support/scripted.h"
#include "../support/temproot.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace varen;

class DayNotesTest : public QObject {
    Q_OBJECT

private:
    struct Fixture {
        test::TempRoot root;
        core::DataPaths paths = core::prepareDataFolders(platform::windowsFolders());
        platform::Registry registry{root.file(QStringLiteral("registry"))};
        core::SettingsStore settings{registry};
        test::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
        test::ScriptedDialogs dialogs;
        test::CountingSound sound;
        core::Environment environment{clock, dialogs, sound, settings, paths};
        core::frmCalendario window{environment};

        Fixture()
        {
            window.mainWindowLoad();
            window.show();
        }
        calendar::NoteBox* note() const { return window.findChild<calendar::NoteBox*>(QStringLiteral("Text1")); }
        void openDay(int day)
        {
            calendar::MonthGrid* grid = window.monthGrid();
            QTest::mouseClick(grid->cell(grid->firstDayColumn() + day - 2), Qt::LeftButton);
        }
        QString noteFile(const char* key) const { return paths.notesFolder + QString::fromLatin1(key) + QStringLiteral(".dat"); }
        bool marked(int day) const
        {
            calendar::MonthGrid* grid = window.monthGrid();
            const QFont font = grid->cell(grid->firstDayColumn() + day - 2)->font();
            return font.bold() && font.underline();
        }
    };

    // Types text as key presses, letters beyond ASCII included.
    static void type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

private Q_SLOTS:
    void typedTextIsStoredWhenAnotherDayOpens()
    {
        Fixture f;
        QVERIFY(f.note()->isVisible()); // today is open after the start
        QTest::keyClicks(f.note(), QStringLiteral("  first line"));
        QTest::keyClick(f.note(), Qt::Key_Return);
        type(f.note(), QStringLiteral("Año nuevo  "));
        f.openDay(14);
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("first line\r\nA\xf1o nuevo"));
        QVERIFY(f.marked(13));
        QVERIFY(!QFileInfo::exists(f.noteFile("20261214"))); // opening a day creates nothing
        QVERIFY(f.note()->toPlainText().isEmpty());

        f.openDay(13);
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("first line\nAño nuevo"));
        QCOMPARE(f.window.openDay().selectedDate, QStringLiteral("20261213"));
        QVERIFY(!f.window.openDay().noteDirty);
    }

    void anEmptiedNoteIsDeletedAndItsDayUnmarked()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261210"), "old text");
        f.openDay(10);
        QVERIFY(f.marked(10));
        f.note()->selectAll();
        QTest::keyClick(f.note(), Qt::Key_Delete);
        f.openDay(11);
        QVERIFY(!QFileInfo::exists(f.noteFile("20261210")));
        QVERIFY(!f.marked(10));
    }

    void theMinuteTimerSavesAndDeletesAnEmptiedNote()
    {
        Fixture f;
        QTest::keyClicks(f.note(), QStringLiteral("draft"));
        f.window.minuteTick();
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("draft"));
        f.note()->selectAll();
        QTest::keyClick(f.note(), Qt::Key_Backspace);
        f.window.minuteTick();
        QVERIFY(!QFileInfo::exists(f.noteFile("20261213")));
    }

    void changingTheMonthSavesTheOpenDaysNote()
    {
        Fixture f;
        QTest::keyClicks(f.note(), QStringLiteral("before the change"));
        QTest::mouseClick(f.window.findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("before the change"));
        QVERIFY(!f.note()->isVisible());
        QVERIFY(f.window.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->isVisible());
    }

    void closingTheWindowKeepsTheNote()
    {
        Fixture f;
        QTest::keyClicks(f.note(), QStringLiteral("typed just before closing"));
        f.window.close();
        QCOMPARE(test::readBytes(f.noteFile("20261213")), QByteArray("typed just before closing"));
    }

    void typingPastTheLimitIsRefusedWithTheSizeMessage()
    {
        Fixture f;
        f.note()->setPlainText(QString(27999, u'x'));
        QTest::keyClick(f.note(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.note(), QStringLiteral("yz"));
        QCOMPARE(f.note()->storedLength(), 28000);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown.first().text, QStringLiteral("Se ha alcanzado el tamaño máximo para el cuadro de notas"));
        QTest::keyClick(f.note(), Qt::Key_Backspace);
        QCOMPARE(f.note()->storedLength(), 27999);
        QTest::keyClick(f.note(), Qt::Key_Return); // a line break counts two: it does not fit
        QCOMPARE(f.note()->storedLength(), 27999);
        QCOMPARE(f.dialogs.shown.size(), 2);
    }

    void aNoteThatCannotBeWrittenStaysInTheBoxAndTheUserIsTold()
    {
        Fixture f;
        QTest::keyClicks(f.note(), QStringLiteral("precious"));
        QDir(f.paths.notesFolder).removeRecursively();
        test::writeBytes(f.paths.dataRoot + QStringLiteral("dorvnota"), "a file in the folder's place");
        f.window.minuteTick();
        f.window.minuteTick();
        QCOMPARE(f.dialogs.shown.size(), 1); // told once
        QCOMPARE(f.dialogs.shown.first().icon, core::MessageIcon::Exclamation);
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("precious"));
        QVERIFY(f.window.openDay().noteDirty); // tried again later
    }
};

QTEST_MAIN(DayNotesTest)
#include "tst_daynotes.moc"
