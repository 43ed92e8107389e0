// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/qtdialogs.h"
#include "core/titlebar.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace varen::core;

namespace {

// Runs `look` on the modal box once it shows, then presses Enter in it.
template <typename Look> void whenShown(Look look)
{
    // A zero timer fires only once an event loop runs, which is the box's own loop while the
    // dialog call blocks; pressing Enter then ends that call. A failed QVERIFY here leaves only
    // the lambda.
    QTimer::singleShot(0, [look] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        look(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterAnswersTheDefaultButton()
    {
        QtDialogs real(QStringLiteral("Varen's Calendar"));
        // Default arguments follow the static type, so calls through this reference take the
        // interface's defaults, not those of QtDialogs.
        Dialogs& dialogs = real; // the defaults of the interface
        whenShown([](QWidget*) {});
        // With YesNo, Enter answers Yes; with YesNoDefaultNo the default button is No and Enter
        // answers No.
        QCOMPARE(dialogs.message(nullptr, QStringLiteral("Go on?"), {}, MessageButtons::YesNo), MessageAnswer::Yes);
        whenShown([](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            QVERIFY(message);
            QCOMPARE(message->defaultButton(), message->button(QMessageBox::No));
        });
        QCOMPARE(dialogs.message(nullptr, QStringLiteral("Go on?"), {}, MessageButtons::YesNoDefaultNo), MessageAnswer::No);
    }

    void aLongPromptWrapsAndATitleShowsWhole()
    {
        QtDialogs real(QStringLiteral("Varen's Calendar"));
        Dialogs& dialogs = real; // the defaults of the interface
        // Thirty words of forty x's, about 1230 characters breakable only at spaces; the box must
        // still fit the screen's available width, so the prompt has to wrap.
        const QString paragraph = QString(40, u'x').append(u' ').repeated(30);
        QRect frame;
        int screenWidth = 0;
        whenShown([&](QWidget* box) {
            frame = box->frameGeometry();
            screenWidth = box->screen()->availableGeometry().width();
        });
        dialogs.input(nullptr, QStringLiteral("Enter a number\r\n\r\n") + paragraph, QStringLiteral("CIPHER TEXT"));
        QVERIFY(frame.width() <= screenWidth);

        int width = 0;
        whenShown([&](QWidget* box) { width = box->width(); });
        dialogs.input(nullptr, QStringLiteral("Enter Text"), QStringLiteral("Find Anniversary"));
        // A short prompt must not make the box narrower than its title bar needs.
        QVERIFY(width >= titleBarWidth(QStringLiteral("Find Anniversary")));
    }

    void aBoxRaisedWhileAWindowStaysOnTopStaysAboveIt()
    {
        QtDialogs real(QStringLiteral("Varen's Calendar"));
        Dialogs& dialogs = real; // the defaults of the interface
        bool onTop = true;
        const auto look = [&onTop](QWidget* box) { onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
        whenShown(look);
        dialogs.message(nullptr, QStringLiteral("Plain"));
        // With no parent and nothing on top, the box gets no stays-on-top flag.
        QVERIFY(!onTop);

        QWidget launcher(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
        launcher.show();
        QWidget main;
        main.show();
        whenShown(look);
        dialogs.message(&main, QStringLiteral("Could not save"));
        // While a stays-on-top tool window is shown, a box raised over main gets the flag too.
        QVERIFY(onTop);
        // Reset first, so the check below proves the input box set it.
        onTop = false;
        whenShown(look);
        // Enter accepts the text already in the field, so the given default comes back.
        QCOMPARE(dialogs.input(&main, QStringLiteral("Name"), QStringLiteral("New"), QStringLiteral("ana")), QString("ana"));
        QVERIFY(onTop);
    }
};

QTEST_MAIN(QtDialogsTest)
#include "tst_qtdialogs.moc"
