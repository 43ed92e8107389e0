// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/frmimprimir.h"
#include "notetools/printcommands.h"
#include "reminders/alarmmonitor.h"
#include "reminders/frmalarma.h"
#include "reminders/remindercommands.h"

#include "../support/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// Answers the paper window when it comes: a click on picture 1 to 4, or Esc for 0.
void answerPaperWindow(int picture)
{
    // The zero-delay timer fires only once the event loop turns again, which happens inside the
    // modal paper window that the triggered print action opens, so this must be called before the
    // trigger. A failed check here returns from the lambda, not from the test function.
    QTimer::singleShot(0, [picture] {
        auto* window = qobject_cast<notetools::frmImprimir*>(QApplication::activeModalWidget());
        QVERIFY2(window, "the paper window is not open");
        // A screen reader says the paper each picture chooses.
        for (int k = 1; k <= 4; ++k)
            QVERIFY2(!window->findChild<QToolButton*>(QStringLiteral("Image%1").arg(k))->accessibleName().isEmpty(),
                     "a paper is named");
        // Picture 0 is the Esc answer; any other number clicks the button named Image plus that
        // number, so 3 clicks Image3.
        if (picture == 0)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->findChild<QToolButton*>(QStringLiteral("Image%1").arg(picture))->click();
    });
}

// The PDF's text as pdftotext lays it out, one string a page.
QStringList pdfPages(const QString& pdf)
{
    // With -layout and "-" as the output file, pdftotext writes the text to standard output. A run
    // over 30 seconds or a non-zero exit gives an empty list, so the caller's page count fails
    // instead of hanging.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    // pdftotext ends each page with a form feed, so the split leaves a blank entry after the last
    // one. For example "a\fb\f" splits into "a", "b", "" and becomes two pages once that blank is
    // dropped.
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Keeps the trimmed lines that are not blank and drops the "Page n / m" footers, so only the
// note's own text is counted. A note line that itself starts with "Page " would be dropped too.
QStringList textLines(const QString& page)
{
    QStringList lines;
    for (const QString& line : page.split(u'\n'))
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(QStringLiteral("Page ")))
            lines << line.trimmed();
    return lines;
}

QString numbered(int count)
{
    QStringList lines;
    for (int k = 1; k <= count; ++k)
        lines << QStringLiteral("line %1").arg(k);
    return lines.join(u'\n');
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The row names pair picture 1 with Letter, 2 with Legal and 3 with A4. The list holds the
    // lines expected on each page, so 58 lines on Letter means 49 on page one and 9 on page two.
    void theNoteIsPrintedOnThePaperChosen_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QList<int>>("linesOnPages");
        QTest::newRow("three lines") << QStringLiteral("first\nsecond\nthird") << 1 << QList<int>{3};
        QTest::newRow("58 lines on Letter") << numbered(58) << 1 << QList<int>{49, 9};
        QTest::newRow("58 lines on A4") << numbered(58) << 3 << QList<int>{53, 5};
        QTest::newRow("58 lines on Legal") << numbered(58) << 2 << QList<int>{58};
    }

    void theNoteIsPrintedOnThePaperChosen()
    {
        QFETCH(QString, note);
        QFETCH(int, picture);
        QFETCH(QList<int>, linesOnPages);
        Fixture f;
        f.load();
        f.note()->setPlainText(note); // printed as it stands, before it is saved
        // Set up before the trigger, because trigger() does not return while the modal paper
        // window is open.
        answerPaperWindow(picture);
        f.action("mnuImprimir")->trigger();

        const QStringList pages = pdfPages(f.printers.pdfPath);
        QCOMPARE(pages.size(), linesOnPages.size());
        QStringList printed;
        for (int p = 0; p < pages.size(); ++p) {
            const QStringList lines = textLines(pages[p]);
            QCOMPARE(lines.size(), linesOnPages[p]);
            printed << lines;
            // Each page's footer carries its own number and the page total, such as "Page 2 / 2"
            // on the last page of the Letter row.
            QVERIFY2(pages[p].contains(QStringLiteral("Page %1 / %2").arg(p + 1).arg(pages.size())), qPrintable(pages[p]));
        }
        // Joining the lines of every page must give back the note exactly, so no line is lost,
        // repeated or reordered at a page break.
        QCOMPARE(printed.join(u'\n'), note);
        // The paper recorded by the print commands must be the one paperFromChoice maps the
        // clicked picture to.
        QCOMPARE(f.commands<notetools::PrintCommands>().lastPaper(), notetools::paperFromChoice(picture));
    }

    void longLinesWrapAsThePrintBoxAndAreCut()
    {
        Fixture f;
        f.load();
        // Words wrap within the box's width; a run without spaces is broken, each part at most 136.
        const QString words = QStringLiteral("word ").repeated(60).trimmed();
        // The first line is 60 words joined by spaces, 299 characters in all. The second is 300
        // x's with no space, which can only be cut, for example into 136 + 136 + 28.
        f.note()->setPlainText(words + u'\n' + QString(300, u'x'));
        answerPaperWindow(3);
        f.action("mnuImprimir")->trigger();
        const QStringList lines = textLines(pdfPages(f.printers.pdfPath).value(0));
        QVERIFY2(lines.size() >= 4, qPrintable(lines.join(u'\n')));
        QString joinedWords;
        for (const QString& line : lines) {
            QVERIFY(line.size() <= 136);
            // Rejoining the lines that start with "word" with single spaces must rebuild the
            // original line, so the wrapping broke it only at spaces.
            if (line.startsWith(QStringLiteral("word")))
                joinedWords += (joinedWords.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
        QCOMPARE(joinedWords, words);
        // At least two lines hold the run of x's, so the run was broken rather than dropped.
        QVERIFY(lines.filter(QStringLiteral("xxxx")).size() >= 2);
    }

    void theAgendaPrintsAllItsSlotsAndEscPrintsNothing()
    {
        Fixture f;
        f.load();
        auto* tabs = f.window->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        // Clicks the centre of the tab at index 1 before typing into the field named Text15(2).
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QTest::keyClicks(f.window->findChild<QLineEdit*>(QStringLiteral("Text15(2)")), QStringLiteral("Dentist"));

        // The Esc answer comes first: no printout may be counted and no PDF file may appear.
        answerPaperWindow(0);
        f.action("mnuImpreAgen")->trigger();
        QCOMPARE(f.printers.printouts, 0);
        QVERIFY(!QFile::exists(f.printers.pdfPath));

        answerPaperWindow(1);
        f.action("mnuImpreAgen")->trigger();
        const QStringList lines = textLines(pdfPages(f.printers.pdfPath).value(0));
        // One heading line plus 36 slots. Slot 1 is 06:00 and slot 3 is 07:00, so the slots are
        // half an hour apart and run from 06:00 to 23:30, with 18 of them on the half hour.
        QCOMPARE(lines.size(), 1 + 36);
        QCOMPARE(lines[0], QStringLiteral("****** %1 ******").arg(f.window->openDay().noteDateCaption));
        QCOMPARE(lines[1], QStringLiteral("06:00 :"));
        // The text typed into Text15(2) appears on the third slot, 07:00.
        QCOMPARE(lines[3], QStringLiteral("07:00 : Dentist"));
        QCOMPARE(lines.filter(QStringLiteral(":30 :")).size(), 18);
    }

    void withoutAPrinterThePrintoutCanGoToAPdfFile()
    {
        Fixture f;
        // Set before load() so the fixture starts with no printer installed.
        f.printers.installed = false;
        f.load();
        f.note()->setPlainText(QStringLiteral("to paper"));

        // No: nothing is printed, and nothing more is asked.
        f.dialogs.shown.clear();
        // No answer is queued for the question, and exactly one Yes/No message must be shown, with
        // no file dialog after it.
        answerPaperWindow(1);
        f.action("mnuImprimir")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].buttons, core::MessageButtons::YesNo);
        QVERIFY(f.dialogs.fileFilters.isEmpty());

        const QString pdf = f.root.file(QStringLiteral("my note.pdf"));
        // The Yes answer and the file name are queued before the trigger and used in that order:
        // first the question, then the save dialog.
        f.dialogs.answers << core::MessageAnswer::Yes;
        f.dialogs.files << pdf;
        answerPaperWindow(1);
        f.action("mnuImprimir")->trigger();
        // The save dialog is given the filter "PDF|*.pdf".
        QCOMPARE(f.dialogs.fileFilters.last(), QStringLiteral("PDF|*.pdf"));
        QCOMPARE(textLines(pdfPages(pdf).value(0)), QStringList{QStringLiteral("to paper")});

        // A PDF that cannot be written is told.
        f.dialogs.shown.clear();
        // The chosen file lies in a folder that does not exist, so writing the PDF fails.
        f.dialogs.answers << core::MessageAnswer::Yes;
        f.dialogs.files << f.root.file(QStringLiteral("no such folder/note.pdf"));
        answerPaperWindow(1);
        f.action("mnuImprimir")->trigger();
        // Two messages are shown: the question, then an error whose text names the folder.
        QCOMPARE(f.dialogs.shown.size(), 2);
        QVERIFY(f.dialogs.shown[1].text.contains(QStringLiteral("no such folder")));
    }

    void anAlarmClosesThePaperWindowAsACancel()
    {
        Fixture f;
        f.load();
        // Puts an alarm file in the alarms folder so that the next monitor tick finds it.
        test::writeBytes(f.paths.alarmsFolder + QStringLiteral("202612131000.dat"), "ring");
        // The tick runs once print() has opened the modal paper window, so the alarm arrives while
        // that window waits for an answer.
        QTimer::singleShot(0, [&f] { f.commands<reminders::ReminderCommands>().monitor().tick(); });
        // print() must return false, as it does on a cancel. The alarm's notice must then exist
        // and no printout may be counted.
        QVERIFY(!f.commands<notetools::PrintCommands>().print(QStringLiteral("text"), 9500));
        QCOMPARE(f.printers.printouts, 0);
        QVERIFY(f.commands<reminders::ReminderCommands>().notice());
    }
};

// QTEST_MAIN builds the application and runs each private slot; a slot ending in _data supplies
// the rows for the slot of the same name.
QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
