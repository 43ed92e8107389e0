// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/daycell.h"
#include "calendar/daykeeper.h"
#include "calendar/monthgrid.h"
#include "core/notebox.h"
#include "i18n/translations.h"
#include "shell/frmcalendario.h"
#include "shell/mainmenus.h"
#include "testenvironment.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <memory>

namespace varen::test {

// The main window on a temporary root of its own, with a fixed clock (13 December 2026, a
// Sunday) and scripted dialogs. Files and settings can be prepared before load().
struct MainWindowFixture : TestEnvironment {
    std::unique_ptr<shell::frmCalendario> window;

    shell::frmCalendario& load()
    {
        // As in a new run of the program, the language is Spanish until the window applies one.
        i18n::setCurrentLanguage(i18n::Language::Spanish);
        i18n::installLanguage(i18n::Language::Spanish);
        window = std::make_unique<shell::frmCalendario>(environment);
        window->mainWindowLoad();
        window->show();
        return *window;
    }
    core::NoteBox* note() const { return window->dayKeeper().noteBox(); }
    calendar::MonthGrid* grid() const { return window->monthGrid(); }
    QLabel* cellOfDay(int day) const { return grid()->cell(grid()->firstDayColumn() + day - 2); }
    void openDay(int day) const { QTest::mouseClick(cellOfDay(day), Qt::LeftButton); }
    bool marked(int day) const
    {
        const QFont font = cellOfDay(day)->font();
        return font.bold() && font.underline();
    }
    QString noteFile(const char* key) const { return paths.notesFolder + QString::fromLatin1(key) + QStringLiteral(".dat"); }
    QAction* action(const char* name) const { return window->menus().action(QString::fromLatin1(name)); }
    // One of the subsystems' command objects the window made, found among its children: the
    // frame hands none of them out.
    template <typename Commands> Commands& commands() const
    {
        auto* found = window->findChild<Commands*>();
        if (!found)
            qFatal("The main window has no %s", Commands::staticMetaObject.className());
        return *found;
    }
    // Opens a menu as the user would, so that its enabling rules run.
    void prepare(const char* menu) const { Q_EMIT window->menus().menu(QString::fromLatin1(menu))->aboutToShow(); }

    // Types text as key presses, letters beyond ASCII included.
    static void type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
};

} // namespace varen::test
