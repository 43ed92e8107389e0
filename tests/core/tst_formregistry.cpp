// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/formregistry.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QtTest>

using namespace varen::core;

namespace {

// A window that counts its close handling and may refuse it, staying on screen or hiding itself.
class Keeper : public QWidget {
public:
    // None accepts the close; Stays refuses and stays on screen; Hides refuses but hides itself.
    enum class Refusal { None, Stays, Hides };
    // outsideCount, when given, counts closes in a variable that outlives the window, so a test
    // can still read it once the window is destroyed.
    explicit Keeper(Refusal refusal = Refusal::None, int* outsideCount = nullptr) : refusal_(refusal), outsideCount_(outsideCount)
    {
    }
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        if (outsideCount_)
            ++*outsideCount_;
        if (refusal_ == Refusal::None)
            return event->accept();
        event->ignore();
        if (refusal_ == Refusal::Hides)
            hide();
    }

private:
    Refusal refusal_;
    int* outsideCount_;
};

} // namespace

class FormRegistryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadedWindowsAreKnownUntilAllAreUnloaded()
    {
        QPointer<QWidget> first = new QWidget;
        QPointer<QWidget> second = new QWidget;
        QPointer<QDialog> owned = new QDialog(second);
        second->show();
        // A window counts as loaded without being shown, and so does a dialog owned by another
        // window; null never does.
        QVERIFY(IsFormLoaded(first));
        QVERIFY(IsFormLoaded(owned));
        QVERIFY(!IsFormLoaded(nullptr));

        unloadAllForms();
        // Each QPointer goes null as its widget is destroyed, so unloading destroys windows shown
        // or not, and owned ones too.
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        QVERIFY(owned.isNull());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void everyWindowRunsItsCloseHandlingAndOneOnScreenThatRefusesHoldsTheExit()
    {
        QWidget main;
        main.show();
        auto* shown = new Keeper;
        auto* hidden = new Keeper; // loaded, never shown: its close handling runs all the same
        auto* keptForLater = new Keeper(Keeper::Refusal::Hides);
        auto* holding = new Keeper(Keeper::Refusal::Stays);
        shown->show();
        keptForLater->show();
        holding->show();

        // False because holding refused while on screen; keptForLater refused too but hid, so it
        // does not hold the exit. Every window still ran its close handling once, and main is left
        // open.
        QVERIFY(!closeOtherForms(&main));
        QCOMPARE(shown->closes, 1);
        QCOMPARE(hidden->closes, 1);
        QCOMPARE(keptForLater->closes, 1);
        QCOMPARE(holding->closes, 1);
        QVERIFY(holding->isVisible());
        QVERIFY(main.isVisible());

        holding->hide(); // it let go: hidden, it no longer holds the exit
        QVERIFY(closeOtherForms(&main));
        QVERIFY(main.isVisible());
        // Closing leaves the windows alive, so they are freed here.
        delete shown;
        delete hidden;
        delete keptForLater;
        delete holding;
    }

    void unloadingClosesBeforeItDestroys()
    {
        int closes = 0;
        QPointer<Keeper> window = new Keeper(Keeper::Refusal::None, &closes);
        window->show();
        unloadAllForms();
        QVERIFY(window.isNull());
        // One close counted for a window that no longer exists shows the close handling ran before
        // destruction.
        QCOMPARE(closes, 1);
    }
};

QTEST_MAIN(FormRegistryTest)
#include "tst_formregistry.moc"
