// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/accessiblerole.h"
#include "core/colors.h"
#include "platform/folderwatch.h"

#include "../support/accessiblenames.h"
#include "../support/clippedcaptions.h"
#include "../support/desktopfont.h"
#include "../support/mainwindow.h"
#include "../support/taborder.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// QObject::receivers is protected; a pointer to it taken through a class that makes it public
// may be called on any object.
struct ReceiverCount : QObject {
    using QObject::receivers;
};
int connectionsOf(const QObject* sender, const char* signal) { return (sender->*(&ReceiverCount::receivers))(signal); }

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    static bool enabled(const Fixture& f, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            if (!f.action(name)->isEnabled())
                return false;
        return true;
    }
    static bool disabled(const Fixture& f, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            if (f.action(name)->isEnabled())
                return false;
        return true;
    }
    static void clickTab(Fixture& f, int index)
    {
        auto* tabs = f.window->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // Opens each tool window from its menu item in turn, gathers what `check` finds in it, and
    // closes it again.
    static QStringList inEveryToolWindow(Fixture& f, const std::function<QStringList(QWidget*)>& check)
    {
        const char* items[] = {"mnuOKalarma",     "mnuTarea",  "mnuLibreta", "mnuOpenNet", "mnuMata",
                               "mnuBuscarActual", "mnuCopias", "mnuViewer",  "mnuAcita",   "mnuSincronizar"};
        QStringList faults;
        for (const char* item : items) {
            const QWidgetList before = QApplication::topLevelWidgets();
            f.action(item)->trigger();
            QWidget* opened = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (!before.contains(window) && window->isVisible())
                    opened = window;
            for (QWidget* window : QApplication::topLevelWidgets()) // one kept from before, shown again
                if (!opened && window->isVisible() && window->isActiveWindow() && window != f.window.get())
                    opened = window;
            if (!opened) {
                faults << QString::fromLatin1(item) + QStringLiteral(": opened no window");
                continue;
            }
            for (const QString& fault : check(opened))
                faults << QString::fromLatin1(item) + QStringLiteral(": ") + fault;
            opened->close();
        }
        return faults;
    }

private Q_SLOTS:
    void withADarkOrHighContrastDesktopEveryTextReadsWhole_data()
    {
        using Colours = QList<std::pair<QPalette::ColorRole, QColor>>;
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<qreal>("desktopPoints"); // 0: the type size the desktop has by default
        const auto roles = [](QColor window, QColor text, QColor base, QColor button) {
            return Colours{{QPalette::Window, window}, {QPalette::WindowText, text}, {QPalette::Base, base},
                           {QPalette::Text, text},     {QPalette::Button, button},   {QPalette::ButtonText, text}};
        };
        QTest::newRow("dark") << roles(QColor(0x2b, 0x2b, 0x2b), QColor(0xee, 0xee, 0xee), QColor(0x1e, 0x1e, 0x1e),
                                       QColor(0x3c, 0x3c, 0x3c))
                              << 0.0;
        QTest::newRow("dark, 10 points") << roles(QColor(0x2b, 0x2b, 0x2b), QColor(0xee, 0xee, 0xee), QColor(0x1e, 0x1e, 0x1e),
                                                  QColor(0x3c, 0x3c, 0x3c))
                                         << 10.0;
        QTest::newRow("high contrast black") << roles(Qt::black, Qt::white, Qt::black, Qt::black) << 0.0;
        QTest::newRow("high contrast white") << roles(Qt::white, Qt::black, Qt::white, Qt::white) << 0.0;
        QTest::newRow("high contrast white, 10 points") << roles(Qt::white, Qt::black, Qt::white, Qt::white) << 10.0;
    }

    // With a dark or a high-contrast desktop, text that keeps the desktop's colour still reads on
    // every background the program fixes itself (the calendar's grey, the agenda's black, the
    // notices' yellow ...), in the main window and the tool windows; colours the program sets for
    // text are its own. And no caption is cut short by the control that shows it.
    void withADarkOrHighContrastDesktopEveryTextReadsWhole()
    {
        using Colours = QList<std::pair<QPalette::ColorRole, QColor>>;
        QFETCH(Colours, colours);
        QFETCH(qreal, desktopPoints);
        const QPalette light = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        const test::DesktopFont font(desktopPoints);
        QPalette desktop;
        for (const auto& [role, colour] : colours)
            desktop.setColor(role, colour);
        QApplication::setPalette(desktop);
        Fixture f;
        // A contact, so that the notebook shows its list and its boxes in use.
        test::writeBytes(f.paths.contactsFolder + QStringLiteral("itemA.dat"), "[ANA]\r\na=555b=c=d=e=f=g=h=i=j=k=l=m=n=");
        f.load();
        QStringList unreadable;
        QStringList clipped;
        QString language;
        const auto check = [&](QWidget* window) {
            for (const QString& caption : test::clippedCaptions(window))
                clipped << language + QStringLiteral(": ") + caption;
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(window))
                    continue;
                const auto* label = qobject_cast<QLabel*>(widget);
                const bool text = (label && !label->text().isEmpty() && label->pixmap().isNull())
                    || qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
                const bool box = (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)
                                  || qobject_cast<QListWidget*>(widget))
                    && widget->isEnabled();
                if (!text && !box)
                    continue;
                const QPalette::ColorRole textRole = box ? QPalette::Text : widget->foregroundRole();
                const QColor ink = widget->palette().color(textRole);
                if (ink != desktop.color(textRole))
                    continue; // a colour of the program's own
                // The background is the widget's own (a text box's base), or else that of the
                // nearest widget that paints one.
                QColor paper = widget->palette().color(QPalette::Base);
                if (!box) {
                    const QWidget* painter = widget;
                    while (!painter->autoFillBackground() && !painter->isWindow())
                        painter = painter->parentWidget();
                    paper = painter->palette().color(painter->backgroundRole());
                }
                if (core::contrastRatio(ink, paper) < core::legibleContrast)
                    unreadable << QStringLiteral("%1/%2 (%3 on %4)")
                                      .arg(window->objectName(), widget->objectName(), ink.name(), paper.name());
            }
        };
        for (const char* item : {"mnuEspaniol", "mnuIngles", "mnuFrances", "mnuItaliano", "mnuPortugues"}) {
            language = QString::fromLatin1(item);
            f.action(item)->trigger();
            for (const char* tool : {"mnuPost", "mnuHoraFecha", "mnuMemoria", "mnuTarea", "mnuLibreta", "mnuOpenNet", "mnuAcerca",
                                     "mnuOKalarma", "mnuMata", "mnuBuscarActual", "mnuCopias", "mnuViewer", "mnuSincronizar"})
                f.action(tool)->trigger();
            clickTab(f, 0); // the notes
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    check(window);
            clickTab(f, 1); // the agenda
            check(f.window.get());
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window != f.window.get())
                    window->close();
        }
        // The About window's addresses are in a colour of the program's, which must read too.
        f.action("mnuAcerca")->trigger();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->objectName() != QStringLiteral("frmAbout"))
                continue;
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->isVisibleTo(window) && label->font().underline()
                    && core::contrastRatio(label->palette().color(QPalette::WindowText),
                                           window->palette().color(QPalette::Window))
                        < core::legibleContrast)
                    unreadable << QStringLiteral("frmAbout/") + label->objectName();
            window->close();
        }
        unreadable.removeDuplicates();
        clipped.removeDuplicates();
        for (const QString& caption : clipped) // one line each: QtTest cuts a long message short
            qInfo().noquote() << "clipped:" << caption;
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 captions cut short").arg(clipped.size())));
    }

    // The keyboard reaches every control in the order they are seen, top to bottom and left to
    // right, starting from the month grid; the note box is left again with Ctrl+Tab.
    void tabFollowsTheVisualOrderAndLeavesTheNoteBox()
    {
        Fixture f;
        f.load();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QWidget* grid = f.window->findChild<QWidget*>(QStringLiteral("MonthGrid"));
        grid->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return grid->hasFocus(); }));
        QList<QWidget*> visited{grid};
        for (int i = 0; i < 40; ++i) {
            QWidget* from = QApplication::focusWidget();
            const bool inNote = qobject_cast<QPlainTextEdit*>(from) != nullptr; // where Tab is typed
            QTest::keyClick(from, Qt::Key_Tab, inNote ? Qt::ControlModifier : Qt::NoModifier);
            QWidget* now = QApplication::focusWidget();
            if (now == grid || visited.contains(now))
                break;
            visited << now;
        }
        QStringList names;
        for (QWidget* widget : visited)
            names << widget->objectName();
        const QStringList expectedStart{QStringLiteral("MonthGrid"), QStringLiteral("Command11"), QStringLiteral("Command12"),
                                        QStringLiteral("cmbMes"),    QStringLiteral("cmbAnio"),   QStringLiteral("Command10"),
                                        QStringLiteral("Command9")};
        QCOMPARE(names.mid(0, expectedStart.size()), expectedStart);
        QVERIFY2(names.contains(QStringLiteral("Text1")), qPrintable(names.join(u' ')));
        // Ctrl+Tab and Ctrl+Shift+Tab leave the note, where Tab is typed; Shift+Tab comes back.
        QWidget* note = f.window->findChild<QWidget*>(QStringLiteral("Text1"));
        note->setFocus();
        QTest::keyClick(note, Qt::Key_Tab, Qt::ControlModifier);
        QWidget* after = QApplication::focusWidget();
        QVERIFY2(after && after != note, "Ctrl+Tab left the note");
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), note);
        QTest::keyClick(note, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(QApplication::focusWidget() != note, "Ctrl+Shift+Tab left the note");
        // Below the grid's row, each control stands lower than the one before it, or on its right.
        for (qsizetype i = expectedStart.size(); i < visited.size(); ++i) {
            const QPoint before = visited[i - 1]->mapTo(f.window.get(), QPoint(0, 0));
            const QPoint here = visited[i]->mapTo(f.window.get(), QPoint(0, 0));
            QVERIFY2(here.y() > before.y() || (here.y() == before.y() && here.x() > before.x()), qPrintable(names.join(u' ')));
        }
    }

    // In every tool window the keyboard's Tab goes through the controls in the order they are
    // seen, column by column: never to a control the window does not show.
    void everyToolWindowTabsInTheOrderItsControlsAreSeen()
    {
        Fixture f;
        f.load();
        f.window->show();
        const QStringList faults = inEveryToolWindow(f, test::tabOrderFaults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A screen reader has something to say for every control a user can reach, in the main
    // window (its status panels too, with what they show) and in every tool window.
    void everyControlHasANameAScreenReaderCanSay()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), "abc");
        f.load();
        f.window->show();
        // The status panels say what they count before what they show, in the window's language.
        const auto spoken = [&](int panel) {
            auto* label = f.window->findChild<QLabel*>(QStringLiteral("Panels(%1)").arg(panel));
            return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        };
        f.window->updateStatusBar();
        QCOMPARE(spoken(1), QStringLiteral("Longitud de la nota: 3"));
        QCOMPARE(spoken(5), QStringLiteral("Hora: 10:00:00"));
        f.action("mnuIngles")->trigger();
        f.window->updateStatusBar();
        QCOMPARE(spoken(1), QStringLiteral("Note length: ") + f.window->findChild<QLabel*>(QStringLiteral("Panels(1)"))->text());
        QCOMPARE(spoken(5), QStringLiteral("Time: 10:00:00"));

        QStringList faults = test::unnamedControls(f.window.get());
        faults << inEveryToolWindow(f, test::unnamedControls);
        for (const QString& fault : faults) // one line each: QtTest cuts a long message short
            qInfo().noquote() << "unnamed:" << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 controls without a name").arg(faults.size())));

        // A picture button is named by its tip, in the language the window has now.
        f.action("mnuLibreta")->trigger();
        QWidget* add = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!add)
                add = window->findChild<QWidget*>(QStringLiteral("cmdAgregar"));
        QVERIFY(add);
        QVERIFY(add->toolTip() != QStringLiteral("Nuevo Contacto"));
        QCOMPARE(QAccessible::queryAccessibleInterface(add)->text(QAccessible::Name), add->toolTip());
    }

    // Every menu item and toolbar button does something when chosen: each is connected to a
    // command, directly or, for the items that show a submenu, through it.
    void everyMenuItemAndToolbarButtonIsWired()
    {
        Fixture f;
        f.load();
        QStringList unwired;
        for (auto it = f.window->menus().actions().cbegin(); it != f.window->menus().actions().cend(); ++it) {
            const QAction* item = it.value();
            const bool wired = connectionsOf(item, SIGNAL(triggered(bool))) > 0 || connectionsOf(item, SIGNAL(toggled(bool))) > 0
                || item->menu() != nullptr;
            if (!wired)
                unwired << it.key();
        }
        for (int number = 1; number <= 9; ++number) {
            const auto* button = f.window->findChild<QAction*>(QStringLiteral("Toolbar1.Buttons(%1)").arg(number));
            QVERIFY2(button, qPrintable(QStringLiteral("no toolbar button %1").arg(number)));
            if (!button->isSeparator() && connectionsOf(button, SIGNAL(triggered(bool))) == 0)
                unwired << button->objectName();
        }
        unwired.sort();
        QCOMPARE(unwired, QStringList());
    }

    void everyMenuItemExistsAndShowsItsSpanishCaption()
    {
        {
            // As designed, before the captions of a language are applied.
            QMenuBar bar;
            QWidget owner;
            const shell::MainMenus design(&bar, &owner);
            QCOMPARE(design.action(QStringLiteral("mnuGuardar"))->text(), QStringLiteral("Guardar Nota en Archivo Externo"));
            QCOMPARE(design.action(QStringLiteral("mnuMayus"))->text(), QStringLiteral("Mayusculas"));
            // Every item of the five menus and the tray menu, Backups…, Synchronize… and the four import and export items.
            QCOMPARE(design.actions().size(), 86);
        }
        Fixture f;
        f.load();
        const std::pair<const char*, const char*> samples[] = {
            {"mnuOKalarma", "Alarma"},
            {"mnuGuardar", "Guardar Nota Como ..."},
            {"mnuIr", "Ir a Fecha ..."},
            {"mnuTodas", "Borrar Todas las Notas"},
            {"mnuIcita", "Mostrar"},
            {"mnuSalir", "Salir"},
            {"mnuMayus", "Mayúsculas"},
            {"mnuEliminar", "Borrar Texto Seleccionado"},
            {"mnuBuscarSig", "Sig. Coincidencia en Todas las Notas"},
            {"mnuFondo", "Color de Fondo de la Nota"},
            {"mnuConexionInicio", "Tiempo Conexión al Inicio"},
            {"mnuPortugues", "Portugués"},
            {"mnuOffline", "Off Line CacheIE"},
            {"mnuPost", "Post-It"},
            {"mnuApagar", "Apagar Sistema"},
            {"mnuMail", "Correo del Autor"},
            {"mnuRestore", "Restaurar"},
            {"mnuexit", "Salir"},
        };
        for (const auto& [name, caption] : samples) {
            QVERIFY2(f.action(name), name);
            QCOMPARE(f.action(name)->text(), QString::fromUtf8(caption));
        }
        QCOMPARE(f.action("mnuFecha")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        QCOMPARE(f.action("mnuApagar")->shortcut(), QKeySequence(Qt::Key_F6));
        QCOMPARE(f.window->toolbarButton(1)->toolTip(), QStringLiteral("Hoy"));
        QCOMPARE(f.window->toolbarButton(2)->toolTip(), QStringLiteral("Fijar Ventana"));
        QVERIFY(f.window->toolbarButton(6)->isSeparator());
        QCOMPARE(f.window->toolbarButton(9)->toolTip(), QStringLiteral("Salir"));
        QVERIFY(!f.window->toolbarButton(4)->icon().isNull());
    }

    void aScreenReaderSaysEachToolbarButtonsTipInTheWindowsLanguage()
    {
        Fixture f;
        f.load();
        const auto spoken = [&](int number) {
            QAction* action = f.window->toolbarButton(number);
            QWidget* button = f.window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->widgetForAction(action);
            QAccessibleInterface* face = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
            return face ? face->text(QAccessible::Name) : QString();
        };
        for (int number : {1, 2, 3, 4, 5, 7, 8, 9}) {
            QVERIFY2(!spoken(number).isEmpty(), qPrintable(QString::number(number)));
            QCOMPARE(spoken(number), f.window->toolbarButton(number)->toolTip());
        }
        QCOMPARE(spoken(9), QStringLiteral("Salir"));
        f.action("mnuIngles")->trigger();
        QTRY_COMPARE(spoken(9), QStringLiteral("Exit"));
        f.window->toolbarButton(2)->trigger(); // always on top: its tip, and so its name, changes
        QCOMPARE(spoken(2), f.window->toolbarButton(2)->toolTip());
    }

    void toolsAreOfferedOnlyWhereTheyAreInstalled()
    {
        {
            Fixture f;
            f.registry.setValue(core::RootKey::ClassesRoot, QStringLiteral("Word.Document\\CurVer"), QString(),
                                {platform::RegSz, QByteArray("\0", 1)});
            f.load();
            for (const char* item : {"mnuHardware", "mnuOffline", "mnuInfoSystema", "mnuOrtogra"})
                QVERIFY2(!f.action(item)->isVisible(), item);
        }
        Fixture f;
        test::writeBytes(f.paths.systemDir + QStringLiteral("hwinfo.exe"), "x");
        f.settings.writeSetting(core::RootKey::ClassesRoot, QStringLiteral("http\\shell\\open\\command"), QString(),
                                QStringLiteral("\"C:\\IE\\iexplore.exe\" %1"));
        f.settings.writeSetting(core::RootKey::ClassesRoot, QStringLiteral("Applications\\MSInfo32.exe\\shell\\open\\command"),
                                QString(), QStringLiteral("C:\\Tools\\MSINFO32.EXE /all"));
        f.registry.setValue(core::RootKey::ClassesRoot, QStringLiteral("Word.Document\\CurVer"), QString(),
                            {platform::RegSz, QByteArray("Word.Document.8\0", 16)});
        f.load();
        for (const char* item : {"mnuHardware", "mnuOffline", "mnuInfoSystema", "mnuOrtogra"})
            QVERIFY2(f.action(item)->isVisible(), item);
    }

    void theFileMenuFollowsTheDayAndThePageInFront()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261212"), "yesterday's note");
        f.load();

        // Notes page, a past day with a note.
        f.openDay(12);
        f.prepare("mnuArchivo");
        QVERIFY(disabled(f, {"mnuOKalarma", "mnuImpreAgen", "mnuBcita"}));
        QVERIFY(enabled(
            f, {"mnuAbrir", "mnuGuardar", "mnuNotaMail", "mnuBorrar", "mnuAnterior", "mnuTodas", "mnuImprimir", "mnuAcita"}));

        // Notes page, today without a note.
        f.openDay(13);
        f.prepare("mnuArchivo");
        QVERIFY(enabled(f, {"mnuOKalarma", "mnuAbrir", "mnuAnterior", "mnuTodas", "mnuAcita"}));
        QVERIFY(disabled(f, {"mnuGuardar", "mnuBorrar", "mnuImprimir", "mnuNotaMail"}));

        // Agenda page in front: printing the agenda and the anniversaries only, the alarm from today on.
        clickTab(f, 1);
        QCOMPARE(f.window->frontTab(), QStringLiteral("1"));
        f.prepare("mnuArchivo");
        QVERIFY(enabled(f, {"mnuImpreAgen", "mnuAcita", "mnuOKalarma"}));
        QVERIFY(disabled(f, {"mnuAbrir", "mnuGuardar", "mnuBorrar", "mnuAnterior", "mnuTodas", "mnuImprimir", "mnuNotaMail"}));
        f.openDay(12);
        f.prepare("mnuArchivo");
        QVERIFY(disabled(f, {"mnuOKalarma", "mnuBorrar"}));
        QVERIFY(enabled(f, {"mnuImpreAgen", "mnuAcita"}));
    }

    // The minute's autosave and an export store the open note while the user stays on the day:
    // the day's commands keep their state, as the note still holds text.
    void storingTheOpenNoteInPlaceLeavesTheDaysCommandsAsTheyWere()
    {
        Fixture f;
        f.load();
        f.openDay(12);
        Fixture::type(f.note(), QStringLiteral("typed"));
        const auto dayCommandsEnabled = [&] {
            f.prepare("mnuArchivo");
            return enabled(f, {"mnuGuardar", "mnuBorrar", "mnuNotaMail", "mnuImprimir"})
                && f.window->toolbarButton(3)->isEnabled();
        };
        QVERIFY(dayCommandsEnabled());
        f.window->dayKeeper().minuteTick();
        QCOMPARE(test::readBytes(f.noteFile("20261212")), QByteArray("typed"));
        QVERIFY2(dayCommandsEnabled(), "after the minute's autosave");
        Fixture::type(f.note(), QStringLiteral(" more"));
        QVERIFY(f.window->keepOpenDay());
        QVERIFY2(dayCommandsEnabled(), "after the open day was kept for an export or a sync");
    }

    void theEditMenuFollowsTheTabAndTheSelection()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), "some text");
        f.load();
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        f.prepare("mnuEdicion");
        QVERIFY(enabled(f, {"mnuBuscar", "mnuOrtogra", "mnuBuscarActual", "mnuFecha", "mnuPegar", "mnuSeleccionar"}));
        QVERIFY(disabled(f, {"mnuCortar", "mnuCopiar", "mnuEliminar", "mnuAnular", "mnuDeshacer", "mnuBuscarSig"}));

        f.note()->selectAll();
        f.prepare("mnuEdicion");
        QVERIFY(enabled(f, {"mnuCortar", "mnuCopiar", "mnuEliminar", "mnuAnular", "mnuBuscarSig"}));
        QVERIFY(disabled(f, {"mnuSeleccionar"})); // the whole note is selected already

        clickTab(f, 1);
        f.prepare("mnuEdicion");
        QVERIFY(disabled(f, {"mnuBuscar", "mnuFecha", "mnuPegar", "mnuCortar", "mnuCopiar", "mnuSeleccionar", "mnuOrtogra"}));
        f.prepare("mnuSkin");
        QVERIFY(disabled(f, {"mnuTipo", "mnuFondo"}));
    }

    // The Edit menu's keys follow the state of the moment they are pressed, not the one of the
    // last time the menu was opened: with the schedule in front, Ctrl+D adds no date to the note.
    void theEditKeysFollowTheStateAtTheKeystroke()
    {
        Fixture f;
        f.load();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.openDay(14);
        f.prepare("mnuEdicion");
        QVERIFY(f.action("mnuFecha")->isEnabled());
        clickTab(f, 1);
        QLineEdit* slot = f.window->findChild<QLineEdit*>(QStringLiteral("Text15(0)"));
        slot->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), slot);
        QTest::keyClick(slot, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!f.action("mnuFecha")->isEnabled());
        QCOMPARE(f.note()->toPlainText(), QString());
        // Back on the note, the key adds the date without the menu being opened.
        clickTab(f, 0);
        f.note()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.note()));
        QTest::keyClick(f.note(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY2(!f.note()->toPlainText().isEmpty(), "Ctrl+D added the date");
    }

    // Ctrl+T goes back to today's month from anywhere in the window, the note included.
    void ctrlTGoesToToday()
    {
        Fixture f;
        f.load();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::mouseClick(f.window->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
        QTest::mouseClick(f.window->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
        QCOMPARE(f.grid()->displayedMonth(), 2);
        QWidget* note = f.window->findChild<QWidget*>(QStringLiteral("Text1"));
        note->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(f.grid()->displayedMonth(), 12);
        QCOMPARE(f.grid()->yearNumber(), 2026);
    }

    // The arrow keys on the focused tab strip turn the page, as a click does.
    void theArrowKeysOnTheTabStripTurnThePage()
    {
        Fixture f;
        f.load();
        f.openDay(12);
        auto* tabs = f.window->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        QTest::keyClick(tabs, Qt::Key_Right);
        QWidget* note = f.window->findChild<QWidget*>(QStringLiteral("Text1"));
        QCOMPARE(f.window->frontTab(), QStringLiteral("1"));
        QVERIFY(!note->isVisibleTo(f.window.get()));
        QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(f.window->frontTab(), QStringLiteral("0"));
        QVERIFY(note->isVisibleTo(f.window.get()));
    }

    // A screen reader hears the open page's tab as selected, and as focused only while the strip
    // has the focus.
    void theTabsSayTheyAreFocusedOnlyWhileTheStripHasTheFocus()
    {
        core::installAccessibleRoles();
        Fixture f;
        f.load();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.openDay(12);
        auto* tabs = f.window->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(tabs);
        QCOMPARE(strip->childCount(), 2);
        QAccessibleInterface* noteTab = strip->child(0);
        QCOMPARE(noteTab->role(), QAccessible::PageTab);
        QCOMPARE(noteTab->text(QAccessible::Name), tabs->tabText(0));
        QCOMPARE(strip->indexOfChild(noteTab), 0);

        f.window->findChild<QWidget*>(QStringLiteral("Text1"))->setFocus();
        QTRY_VERIFY(!tabs->hasFocus());
        QVERIFY(noteTab->state().selected);
        QVERIFY(!noteTab->state().focused);
        tabs->setFocus();
        QTRY_VERIFY(noteTab->state().focused);
        QTest::keyClick(tabs, Qt::Key_Right);
        QVERIFY(!noteTab->state().focused);
        QVERIFY(!noteTab->state().selected);
        QVERIFY(strip->child(1)->state().focused);
    }

    void theStoredFrontTabPutsTheAgendaInFrontWithTheFirstTabSelected()
    {
        Fixture f;
        f.settings.write(QStringLiteral("SolapaNota"), QStringLiteral("1"));
        f.load();
        auto* tabs = f.window->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        QWidget* notes = f.window->findChild<QWidget*>(QStringLiteral("Frame1(0)"));
        QWidget* agenda = f.window->findChild<QWidget*>(QStringLiteral("Frame1(1)"));
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(f.action("mnuSolAge")->isChecked());
        QVERIFY(!f.action("mnuSolNota")->isChecked());
        // The page in front is the one found under the middle of the pages' area.
        auto inFront = [](QWidget* page) {
            QWidget* seen = page->parentWidget()->childAt(page->geometry().center());
            return seen == page || page->isAncestorOf(seen);
        };
        QVERIFY(inFront(agenda));
        clickTab(f, 1);
        clickTab(f, 0);
        QVERIFY(inFront(notes));

        f.action("mnuSolNota")->trigger();
        QCOMPARE(f.settings.read(QStringLiteral("SolapaNota")), QStringLiteral("0"));
        QVERIFY(inFront(notes)); // takes effect at the next start only
    }

    void alwaysOnTopIsSwitchedStoredAndRestored()
    {
        Fixture f;
        f.load();
        f.action("mnuFijar")->trigger();
        QVERIFY(f.window->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.settings.read(QStringLiteral("SiempreVisible")), QStringLiteral("1"));
        QCOMPARE(f.window->toolbarButton(2)->toolTip(), QStringLiteral("Desactivar Siempre Visible"));
        QVERIFY(f.window->toolbarButton(2)->isChecked());
        QVERIFY(f.window->isVisible());

        f.window->toolbarButton(2)->trigger();
        QVERIFY(!(f.window->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!f.action("mnuFijar")->isChecked());
        QCOMPARE(f.settings.read(QStringLiteral("SiempreVisible")), QStringLiteral("0"));
        QCOMPARE(f.window->toolbarButton(2)->toolTip(), QStringLiteral("Siempre Visible"));

        Fixture again;
        again.settings.write(QStringLiteral("SiempreVisible"), QStringLiteral("1"));
        again.load();
        QVERIFY(again.window->alwaysOnTop());
        QVERIFY(again.window->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void withoutATrayMinimisingLeavesTheWindowReachable()
    {
        Fixture f;
        f.load();
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable()); // the offscreen platform has none
        f.window->showMinimized();
        QTest::qWait(20);
        QVERIFY(f.window->isVisible());
        f.action("mnuRestore")->trigger();
        QVERIFY(!f.window->isMinimized());
    }

    void switchingTheWeekLayoutKeepsTheOpenDay()
    {
        Fixture f;
        f.load();
        f.grid()->setYearText(QStringLiteral("2026"));
        f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"))->setCurrentIndex(2);
        f.openDay(31);
        f.action("mnuDomSab")->trigger();
        QCOMPARE(f.settings.read(QStringLiteral("Dias")), QStringLiteral("1"));
        QVERIFY(f.action("mnuDomSab")->isChecked() && !f.action("mnuLunDom")->isChecked());
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20260331"));
        QCOMPARE(f.grid()->selectedCell(), 30); // its Sunday-first cell
        QVERIFY(f.note()->isVisible());

        f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"))->setCurrentIndex(3); // no day open now
        f.action("mnuLunDom")->trigger();
        QCOMPARE(f.window->openDay().selectedDate, QStringLiteral("20261213")); // today instead
    }

    void theLinePanelCountsTheLinesAsTheNoteBoxShowsThem()
    {
        const QByteArray paragraph = QByteArray("The quick brown fox jumps over the lazy dog. ").repeated(8);
        const QByteArray notes[] = {"", "one line", "ab\r\ncd\r\n", paragraph, paragraph + "\r\n\r\nend", "x\r\n" + paragraph};
        Fixture f;
        f.load();
        auto panel3 = [&] { return f.window->findChild<QLabel*>(QStringLiteral("Panels(3)"))->text(); };
        for (const QByteArray& note : notes) {
            test::writeBytes(f.noteFile("20261214"), note);
            f.openDay(14);
            QTRY_VERIFY(f.note()->isVisible());
            // The lines the user walks through with the Down key, from the first to the last.
            QTextCursor walk(f.note()->document());
            int shown = 1;
            while (walk.movePosition(QTextCursor::Down))
                ++shown;
            if (note.startsWith("The quick"))
                QVERIFY2(shown > 2, "the paragraph wraps in the box");

            QTextCursor caret = f.note()->textCursor();
            caret.movePosition(QTextCursor::End);
            f.note()->setTextCursor(caret);
            f.window->updateStatusBar();
            QCOMPARE(panel3(), QStringLiteral("%1:%1").arg(shown));

            // The caret on the second shown line of a wrapped paragraph.
            caret.movePosition(QTextCursor::Start);
            const bool down = caret.movePosition(QTextCursor::Down);
            f.note()->setTextCursor(caret);
            f.window->updateStatusBar();
            QCOMPARE(panel3(), QStringLiteral("%1:%2").arg(down ? 2 : 1).arg(shown));
        }
    }

    void theStatusBarShowsTheNoteAndTheClock()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261213"), "ab\r\ncd");
        f.load();
        QTextCursor caret = f.note()->textCursor();
        caret.movePosition(QTextCursor::End);
        f.note()->setTextCursor(caret);
        f.window->updateStatusBar();
        auto panel = [&](int k) { return f.window->findChild<QLabel*>(QStringLiteral("Panels(%1)").arg(k))->text(); };
        QCOMPARE(panel(1), QStringLiteral("6"));
        QCOMPARE(panel(2), QStringLiteral("6"));
        QCOMPARE(panel(3), QStringLiteral("2:2"));
        QCOMPARE(panel(5), QStringLiteral("10:00:00"));
        clickTab(f, 1);
        f.window->updateStatusBar();
        QCOMPARE(panel(1), QStringLiteral("0"));
        QCOMPARE(panel(3), QStringLiteral("0"));
    }

    void notesMadeOrRemovedByAnotherProgramShowAtTheNextStepOrClick_data()
    {
        QTest::addColumn<bool>("watched");
        QTest::newRow("the folder watched") << true;
        QTest::newRow("no watch given by the system") << false;
    }
    void notesMadeOrRemovedByAnotherProgramShowAtTheNextStepOrClick()
    {
        QFETCH(bool, watched);
        platform::FolderWatch::refuseNewWatches(!watched);
        const auto watchesBack = qScopeGuard([] { platform::FolderWatch::refuseNewWatches(false); });
        Fixture f;
        test::writeBytes(f.noteFile("20261205"), "an earlier note");
        f.load(); // today, 13 December 2026, is open
        QVERIFY(f.marked(5));
        QCOMPARE(f.grid()->noteFiles().watched(), watched);
        auto stepMonthAndBack = [&] {
            QTest::mouseClick(f.window->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
            QTest::mouseClick(f.window->findChild<QPushButton*>(QStringLiteral("Command12")), Qt::LeftButton);
        };

        // Another program replaces the earlier note by a later one.
        QFile::remove(f.noteFile("20261205"));
        test::writeBytes(f.noteFile("20261220"), "a later note");
        f.prepare("mnuArchivo"); // a menu looks at the folder as it is now
        QVERIFY(f.action("mnuTodas")->isEnabled());
        QVERIFY(f.action("mnuAnterior")->isEnabled()); // as the days were last marked
        f.openDay(14);                                 // a click marks what is there; taking marks off is the month's redraw
        QVERIFY(f.marked(20));
        f.prepare("mnuArchivo");
        QVERIFY(!f.action("mnuAnterior")->isEnabled());
        stepMonthAndBack();
        QVERIFY(!f.marked(5));
        QVERIFY(f.marked(20));

        // It writes a note of the 1st whole (through a temporary file) and an anniversary.
        test::writeBytes(f.paths.notesFolder + QStringLiteral("20261201.dat.x7Rk2q"), "first");
        QVERIFY(QFile::rename(f.paths.notesFolder + QStringLiteral("20261201.dat.x7Rk2q"), f.noteFile("20261201")));
        test::writeBytes(f.paths.anniversariesFolder + QStringLiteral("1224.dat"), "Nochebuena");
        f.prepare("mnuArchivo");
        QVERIFY(f.action("mnuBuscarCita")->isEnabled());
        stepMonthAndBack();
        QVERIFY(f.marked(1));
        QVERIFY(f.marked(20));
        QCOMPARE(f.cellOfDay(24)->palette().color(QPalette::WindowText), QColor(Qt::white));

        // It changes the note of the 20th: the click shows the new text.
        test::writeBytes(f.noteFile("20261220"), "changed elsewhere");
        f.openDay(20);
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("changed elsewhere"));

        // It removes every note and the anniversary: gone from the menus at once, from the marks
        // at the next month step.
        for (const char* key : {"20261201", "20261220"})
            QVERIFY(QFile::remove(f.noteFile(key)));
        QVERIFY(QFile::remove(f.paths.anniversariesFolder + QStringLiteral("1224.dat")));
        f.prepare("mnuArchivo");
        QVERIFY(!f.action("mnuTodas")->isEnabled());
        QVERIFY(!f.action("mnuBuscarCita")->isEnabled());
        stepMonthAndBack();
        QVERIFY(!f.marked(1));
        QVERIFY(!f.marked(20));
        QVERIFY(f.grid()->noNotes());
        QCOMPARE(f.cellOfDay(24)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void aStartWritesTheSettingsFileOnceAndAnUnchangedOneNever()
    {
        Fixture f;
        f.load(); // a root without settings: every default is stored
        QCOMPARE(f.registry.hiveWrites(), 1u);
        QCOMPARE(f.settings.read(QStringLiteral("Dias")), QStringLiteral("0"));
        QCOMPARE(f.settings.read(QStringLiteral("FuenteTextoColor")), QStringLiteral("16776960"));
        const QByteArray written = test::readBytes(f.registry.hiveFile(core::RootKey::CurrentUser));

        f.window.reset();
        f.load(); // the next start finds everything stored
        QCOMPARE(f.registry.hiveWrites(), 1u);
        QCOMPARE(test::readBytes(f.registry.hiveFile(core::RootKey::CurrentUser)), written);
    }

    void settingsRewrittenByAnotherProgramWhileRunningAreKept()
    {
        Fixture f;
        f.load();
        platform::Registry other(f.registry.folder()); // another program on the same settings file
        other.setValue(core::RootKey::CurrentUser, core::settingsKey, QStringLiteral("FotoFono"),
                       {platform::RegSz, "/home/me/a.png"});
        other.setValue(core::RootKey::CurrentUser, core::settingsKey, QStringLiteral("Dias"), {platform::RegSz, "1"});
        QCOMPARE(f.settings.read(QStringLiteral("Dias")), QStringLiteral("1"));

        f.action("mnuSolAge")->trigger(); // the organiser stores a choice of its own
        platform::Registry reader(f.registry.folder());
        auto stored = [&](const char* name) {
            const auto value = reader.queryValue(core::RootKey::CurrentUser, core::settingsKey, QString::fromLatin1(name));
            return value ? value->data : QByteArray();
        };
        QCOMPARE(stored("SolapaNota"), QByteArray("1"));
        QCOMPARE(stored("FotoFono"), QByteArray("/home/me/a.png"));
        QCOMPARE(stored("Dias"), QByteArray("1"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
