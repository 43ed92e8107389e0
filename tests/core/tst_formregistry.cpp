#include "core/formregistry.h"

#include <QDialog>
#include <QPointer>
#include <QtTest>

using namespace varen::core;

class FormRegistryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadedWindowsAreKnownUntilAllAreUnloaded()
    {
        QPointer<QWidget> first = new QWidget;
        QPointer<QWidget> second = new QWidget;
        QPointer<QDialog> owned = new QDialog(second);
        second->show();
        QVERIFY(IsFormLoaded(first));
        QVERIFY(IsFormLoaded(owned));
        QVERIFY(!IsFormLoaded(nullptr));

        unloadAllForms();
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        QVERIFY(owned.isNull());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

QTEST_MAIN(FormRegistryTest)
#include "tst_formregistry.moc"
