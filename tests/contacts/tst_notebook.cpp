// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/frmtab.h"
#include "contacts/notebookcommand.h"

#include "../support/mainwindow.h"
#include "../support/metafilebuilder.h"
#include "../support/undeletable.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// Opens the notebook through the main window's menu action, as a user would, and returns the
// window that the notebook command keeps. A second call while the notebook is open returns the
// same window, as the minimised-notebook test checks.
contacts::frmTab* openNotebook(Fixture& f)
{
    f.action("mnuLibreta")->trigger();
    return f.commands<contacts::NotebookCommand>().notebook();
}
// Fields are found by object name "texto(k)", with k from 0 to contactFieldCount - 1. Field k
// holds the value after the k-th letter of the stored field line. For example, "a=1...n=tea" puts
// "1" in field 0 and "tea" in field 13.
QLineEdit* field(contacts::frmTab* notebook, int k)
{
    return notebook->findChild<QLineEdit*>(QStringLiteral("texto(%1)").arg(k));
}
QToolButton* button(contacts::frmTab* notebook, const char* name)
{
    return notebook->findChild<QToolButton*>(QString::fromLatin1(name));
}
// Each letter page has its own list, "itemA(page)", where page 0 is A, 1 is B, 11 is L and 12 is
// M.
QListWidget* list(contacts::frmTab* notebook, int page)
{
    return notebook->findChild<QListWidget*>(QStringLiteral("itemA(%1)").arg(page));
}
// The file that backs one letter's page, for example "itemA.dat" for 'A', inside the contacts
// folder.
QString page(const Fixture& f, char letter)
{
    return f.paths.contactsFolder + QStringLiteral("item%1.dat").arg(QLatin1Char(letter));
}

// Stops at the first disabled field, so true means every one of the contactFieldCount fields is
// enabled.
bool fieldsEnabled(contacts::frmTab* notebook)
{
    for (int k = 0; k < contacts::contactFieldCount; ++k)
        if (!field(notebook, k)->isEnabled())
            return false;
    return true;
}

// The name is queued before the click because the prompt raised during the click takes its answer
// from this queue. An empty QString stands for an empty answer.
void add(Fixture& f, contacts::frmTab* notebook, const QString& name)
{
    f.dialogs.inputs << name;
    button(notebook, "cmdAgregar")->click();
}

// The field line of a contact with all fourteen fields empty: each letter a to n followed by "=",
// with no line end of its own.
const QByteArray emptyFields("a=b=c=d=e=f=g=h=i=j=k=l=m=n=");

} // namespace

class NotebookTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anEmptyPageDisablesTheFieldsAndAnAddedContactEnablesThem()
    {
        Fixture f;
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        // The title ends with the letter of the page shown; the notebook opens on page A.
        QCOMPARE(notebook->windowTitle(), QStringLiteral("Varen's Phone Notebook - A"));
        QVERIFY(!fieldsEnabled(notebook));
        QVERIFY(!button(notebook, "cmdBorrar")->isEnabled());
        QVERIFY(!button(notebook, "cmdImpre")->isEnabled());

        // Lower case with an accented first letter: stored in capitals, the accent kept.
        add(f, notebook, QStringLiteral("\u00e1lvaro p\u00e9rez"));
        QCOMPARE(f.dialogs.prompts.last(), QStringLiteral("Nuevo Contacto: Ingrese el Nombre"));
        // The page is written with the name in brackets, a CRLF, the field line and a closing
        // CRLF. Á and É are stored as the single bytes \xc1 and \xc9.
        QCOMPARE(test::readBytes(page(f, 'A')), QByteArray("[\xc1LVARO P\xc9REZ]\r\n") + emptyFields + "\r\n");
        QVERIFY(fieldsEnabled(notebook));
        QCOMPARE(list(notebook, 0)->count(), 1);
        QVERIFY(!button(notebook, "cmdBorrar")->isEnabled()); // until the new contact is kept

        // The same name on page B, a name starting with a digit, an empty answer: nothing.
        notebook->showPage(1);
        // showPage(1) moves to letter B, and the title follows it.
        QCOMPARE(notebook->windowTitle(), QStringLiteral("Varen's Phone Notebook - B"));
        add(f, notebook, QStringLiteral("\u00e1lvaro"));
        add(f, notebook, QStringLiteral("9 lives"));
        add(f, notebook, QString());
        // None of the three answers is accepted, so page B's file is never created.
        QVERIFY(!QFile::exists(page(f, 'B')));
        notebook->showPage(0);
        // A name made of digits is refused on page A too, so the list keeps only the first
        // contact.
        add(f, notebook, QStringLiteral("42"));
        QCOMPARE(list(notebook, 0)->count(), 1);
    }

    void aChangedContactIsKeptWhenTheUserLeavesIt()
    {
        Fixture f;
        // The stored page has no line end after the last contact's field line; the checks below
        // show that this form is kept.
        test::writeBytes(page(f, 'B'), "[BOB]\r\n" + emptyFields + "\r\n[BEA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=tea");
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        notebook->showPage(1);
        QCOMPARE(list(notebook, 1)->count(), 2);
        // With stored contacts on the page, and none of them edited, Delete is enabled.
        QVERIFY(button(notebook, "cmdBorrar")->isEnabled());

        notebook->selectContact(1);
        QCOMPARE(field(notebook, 13)->text(), QStringLiteral("tea"));
        // Moves the cursor to the end without selecting, so the typed keys are added after "1"
        // instead of replacing it.
        field(notebook, 0)->end(false);
        QTest::keyClicks(field(notebook, 0), QStringLiteral("=[ 22]"));
        QCOMPARE(field(notebook, 0)->text(), QStringLiteral("1 22")); // "=", "[" and "]" are not typed
        // An unsaved edit marks the contact as changed and disables Delete until the edit is kept.
        QVERIFY(notebook->contactChanged());
        QVERIFY(!button(notebook, "cmdBorrar")->isEnabled());

        // Another contact: the last one's field line is written without a line end.
        notebook->selectContact(0);
        // Only field a of BEA differs from what was stored; BOB's lines and the missing final line
        // end stay as they were.
        QCOMPARE(test::readBytes(page(f, 'B')), "[BOB]\r\n" + emptyFields + "\r\n[BEA]\r\na=1 22b=c=d=e=f=g=h=i=j=k=l=m=n=tea");
        // The selection moved to BOB, the first row.
        QCOMPARE(list(notebook, 1)->currentRow(), 0);

        // Then a new contact comes after a line break.
        add(f, notebook, QStringLiteral("bruno"));
        QCOMPARE(test::readBytes(page(f, 'B')),
                 "[BOB]\r\n" + emptyFields + "\r\n[BEA]\r\na=1 22b=c=d=e=f=g=h=i=j=k=l=m=n=tea\r\n[BRUNO]\r\n" + emptyFields
                     + "\r\n");
        // The new contact is added after BOB and BEA in file order, not in name order, and becomes
        // the selected row.
        QCOMPARE(list(notebook, 1)->currentRow(), 2);

        // A pasted text holding "=" empties the field.
        QApplication::clipboard()->setText(QStringLiteral("x=y"));
        field(notebook, 5)->paste();
        QCOMPARE(field(notebook, 5)->text(), QString());
    }

    void deletingTheOnlyContactLeavesAnEmptyPage()
    {
        Fixture f;
        test::writeBytes(page(f, 'C'), "[CARL]\r\na=5b=c=d=e=f=g=h=i=j=k=l=m=n=");
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        // Page index 2 is the letter C.
        notebook->showPage(2);
        button(notebook, "cmdBorrar")->click();
        // Deleting the last contact empties the page's file; the file itself stays in place.
        QVERIFY(QFile::exists(page(f, 'C')));
        QCOMPARE(test::readBytes(page(f, 'C')), QByteArray());
        QCOMPARE(list(notebook, 2)->count(), 0);
        // Once the page is empty again, it is back in the state of a page that never held a
        // contact.
        QVERIFY(!fieldsEnabled(notebook));
        QVERIFY(!button(notebook, "cmdBorrar")->isEnabled());
        QVERIFY(!button(notebook, "cmdImpre")->isEnabled());
    }

    void anEditIsKeptOnEveryWayOutAndAFailedSaveKeepsTheUserOnIt()
    {
        Fixture f;
        // Kept to compare against after the failed saves: the stored page must come through them
        // byte for byte.
        const QByteArray stored = "[BOB]\r\n" + emptyFields;
        test::writeBytes(page(f, 'B'), stored);
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        notebook->showPage(1);
        // The letter tabs; tab 2 is C and tab 1 is the B page now shown.
        auto* tabs = notebook->findChild<QTabBar*>(QStringLiteral("TabRTF"));
        QTest::keyClicks(field(notebook, 0), QStringLiteral("555"));
        {
            // While stuck is in scope, saving page B is expected to fail. made() is checked first
            // so that the rest cannot pass without that failure in place.
            test::Undeletable stuck(page(f, 'B'));
            QVERIFY(stuck.made());
            // A click on another letter: the save fails, is told, and the contact stays.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
            // Exactly one message is shown for the failed save.
            QCOMPARE(f.dialogs.shown.size(), 1);
            QCOMPARE(tabs->currentIndex(), 1);
            QCOMPARE(notebook->windowTitle(), QStringLiteral("Varen's Phone Notebook - B"));
            QCOMPARE(field(notebook, 0)->text(), QStringLiteral("555"));
            QVERIFY(notebook->contactChanged());
            // Ending the organiser: the notebook cannot keep the edit, so the program stays.
            QVERIFY(!f.window->close());
            QVERIFY(f.window->isVisible());
            QVERIFY(notebook->isVisible());
            QCOMPARE(field(notebook, 0)->text(), QStringLiteral("555"));
        }
        // After the failures, the file still holds exactly what was stored.
        QCOMPARE(test::readBytes(page(f, 'B')), stored);
        // Once the page can be written, ending the organiser with the notebook open keeps the edit.
        QPointer<contacts::frmTab> open = notebook;
        QVERIFY(f.window->close());
        // Closing the main window saves the pending edit "555" into field a before the notebook
        // goes.
        QCOMPARE(test::readBytes(page(f, 'B')), "[BOB]\r\na=555b=c=d=e=f=g=h=i=j=k=l=m=n=");
        // QTRY_VERIFY keeps processing events until the pointer clears, so the notebook may be
        // destroyed after close() has returned.
        QTRY_VERIFY(open.isNull());
    }

    void aPageInUtf8KeepsEveryContactInItsPlace()
    {
        Fixture f;
        // A UTF-8 page that starts with a byte-order mark, holding a non-Latin name and field
        // value; the last contact has no final line end.
        test::writeBytes(
            page(f, 'L'),
            QStringLiteral(
                "\ufeff[\u0141UKASZ]\r\na=\u4e2d\u6587b=c=d=e=f=g=h=i=j=k=l=m=n=\r\n[LENA]\r\na=7b=c=d=e=f=g=h=i=j=k=l=m=n=x")
                .toUtf8());
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        // Page index 11 is the letter L.
        notebook->showPage(11);
        QCOMPARE(field(notebook, 0)->text(), QStringLiteral("\u4e2d\u6587"));
        Fixture::type(field(notebook, 1), QStringLiteral("\u00f1"));
        // Selecting the other contact saves the typed "ñ" into field b of the first contact.
        notebook->selectContact(1);
        QCOMPARE(field(notebook, 0)->text(), QStringLiteral("7"));
        QCOMPARE(field(notebook, 13)->text(), QStringLiteral("x"));
        // The page is written back in UTF-8, keeping the byte-order mark, the first contact's CRLF
        // and the missing final line end.
        QCOMPARE(test::readBytes(page(f, 'L')),
                 QStringLiteral("\ufeff[\u0141UKASZ]\r\na=\u4e2d\u6587b=\u00f1c=d=e=f=g=h=i=j=k=l=m=n=\r\n[LENA]\r\na=7b=c=d=e=f="
                                "g=h=i=j=k=l=m=n=x")
                     .toUtf8());
    }

    void aPageThatCannotBeReadIsShownButNeverWritten()
    {
        Fixture f;
        // A UTF-8 byte-order mark followed by bytes that cannot occur in UTF-8, so the page cannot
        // be decoded.
        const QByteArray damaged = "\xef\xbb\xbf[M\xff\xfeRIA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=";
        test::writeBytes(page(f, 'M'), damaged);
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        // Messages shown while the notebook opened are cleared, so the count below covers only the
        // damaged page.
        f.dialogs.shown.clear();
        notebook->showPage(12);
        // One message reports the unreadable page, yet its contact is still listed.
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(list(notebook, 12)->count(), 1);
        // The fields stay disabled, so the shown contact cannot be edited.
        QVERIFY(!fieldsEnabled(notebook));
        add(f, notebook, QStringLiteral("marta"));
        button(notebook, "cmdBorrar")->click();
        // Neither the add nor the delete wrote anything: the file is byte for byte as damaged.
        QCOMPARE(test::readBytes(page(f, 'M')), damaged);
    }

    void mailAndWebFieldsOpenOnlyAsAddresses()
    {
        Fixture f;
        // Field d holds a mail address with a query appended, and field g holds a web address
        // without a scheme.
        test::writeBytes(page(f, 'A'), "[ANA]\r\na=b=c=d=ana@example.org?attach=/etc/passwd e=f=g=www.ana.org h=i=j=k=l=m=n=");
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        QTest::mouseDClick(field(notebook, 3), Qt::LeftButton);
        QTest::mouseDClick(field(notebook, 6), Qt::LeftButton);
        field(notebook, 6)->setText(QStringLiteral("/home/www/run.sh"));
        // The double-click on the path is expected to open nothing, since only two addresses reach
        // the shell.
        QTest::mouseDClick(field(notebook, 6), Qt::LeftButton);
        QCOMPARE(f.shell.addresses.size(), 2);
        QCOMPARE(f.shell.addresses[0].scheme(), QStringLiteral("mailto"));
        // The mail address is opened as a mailto address with its query dropped.
        QVERIFY(!f.shell.addresses[0].hasQuery());
        // The web field gets an http scheme put in front of it.
        QCOMPARE(f.shell.addresses[1], QUrl(QStringLiteral("http://www.ana.org")));
        // No field is opened as a file or program.
        QVERIFY(f.shell.opened.isEmpty());
    }

    void thePrintoutWritesPhonesTxtEvenWhenCancelled()
    {
        Fixture f;
        test::writeBytes(page(f, 'A'), "[\xc1NGELA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=tea");
        // A page for Z whose text holds no contact in brackets.
        test::writeBytes(page(f, 'Z'), "no contacts");
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        // The zero timer fires inside the event loop run by the click, presses Escape on the modal
        // print dialog and cancels it.
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        button(notebook, "cmdImpre")->click();
        // The printout file is written before the dialog is cancelled. Each page with contacts
        // gets a "[ *** letter *** ]" heading and a blank line, then each contact's name and one
        // labelled line per field. Page Z adds nothing.
        QCOMPARE(test::readBytes(f.paths.contactsPrintoutFile()),
                 QByteArray("[ *** \xc1 *** ]\r\n\r\n[\xc1NGELA]\r\nTel-1: 1\r\nTel-2: \r\nTel-3: \r\n@Mail-1: \r\n@Mail-2: "
                            "\r\nMessenger: \r\n"
                            "Web Site: \r\nAddress: \r\nCity: \r\nProv / State: \r\nZip Code: \r\nCountry: \r\nBirthday: "
                            "\r\nNotes: tea\r\n"));
        // Because the dialog was cancelled, nothing is sent to a printer.
        QCOMPARE(f.printers.printouts, 0);
    }

    void thePictureIsChosenOrRemoved()
    {
        Fixture f;
        // The stored picture setting names a file that does not exist.
        f.settings.write(QStringLiteral("FotoFono"), f.root.file(QStringLiteral("vanished.png")));
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        // A missing picture file leaves the button without an icon.
        QVERIFY(button(notebook, "Image3")->icon().isNull());
        const QString picture = f.root.file(QStringLiteral("photo.png"));
        QPixmap pixels(8, 8);
        pixels.fill(Qt::red);
        QVERIFY(pixels.save(picture));
        f.dialogs.files << picture;
        button(notebook, "Image3")->click();
        QCOMPARE(f.settings.read(QStringLiteral("FotoFono")), picture);
        QVERIFY(!button(notebook, "Image3")->icon().isNull());
        // The file queue is now empty, so the chooser acts as cancelled. That resets the setting
        // to "0" and removes the icon.
        button(notebook, "Image3")->click(); // cancelled
        QCOMPARE(f.settings.read(QStringLiteral("FotoFono")), QStringLiteral("0"));
        QVERIFY(button(notebook, "Image3")->icon().isNull());

        // A metafile is drawn by the program's own reader.
        const QString metafile = f.root.file(QStringLiteral("photo.wmf"));
        // A small metafile built from three records and one object, which the program must draw
        // with its own reader.
        test::writeBytes(
            metafile,
            test::MetafileBuilder(QRect(0, 0, 100, 100), 96)
                .record(0x02FC, {0, test::MetafileBuilder::colourLow(255, 0), test::MetafileBuilder::colourHigh(0), 0})
                .record(0x012D, {0})
                .record(0x041B, {100, 100, 0, 0})
                .objects(1)
                .bytes());
        f.dialogs.files << metafile;
        button(notebook, "Image3")->click();
        QVERIFY(!button(notebook, "Image3")->icon().isNull());
    }

    void aMinimisedNotebookComesBackWhenItsItemIsChosenAgain()
    {
        Fixture f;
        f.load();
        contacts::frmTab* notebook = openNotebook(f);
        notebook->showMinimized();
        QVERIFY(notebook->isMinimized());
        // Choosing the menu item again returns the same window and restores it from minimised.
        QCOMPARE(openNotebook(f), notebook);
        QVERIFY(!notebook->isMinimized());
        QVERIFY(notebook->isVisible());
    }

    void disabledFieldsAndButtonsLookDisabled()
    {
        Fixture f;
        f.load();
        contacts::frmTab* notebook = openNotebook(f); // an empty page: nothing can be typed or deleted
        QVERIFY(!field(notebook, 0)->isEnabled());
        const QPalette colours = field(notebook, 0)->palette();
        // The disabled base colour differs from the active one, so a disabled field can be told
        // apart.
        QVERIFY(colours.color(QPalette::Disabled, QPalette::Base) != colours.color(QPalette::Active, QPalette::Base));
        QToolButton* erase = button(notebook, "cmdBorrar");
        QVERIFY(!erase->isEnabled());
        // Grabs of the button before and after enabling it must differ, so its disabled look is
        // visible.
        const QImage disabled = erase->grab().toImage();
        erase->setEnabled(true);
        QVERIFY(erase->grab().toImage() != disabled);
    }
};

// Runs the tests under a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(NotebookTest)
#include "tst_notebook.moc"
