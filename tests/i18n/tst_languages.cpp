// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/mainwindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

// Qt Test runs each private slot below as its own test case. Every case builds a fresh Fixture, so
// a language chosen or a setting written in one case never carries into the next.
class LanguagesTest : public QObject {
    Q_OBJECT

    struct Expected {
        const char* item; // the language's menu item
        // The value the organiser must store under "Idioma" once this language is chosen. The
        // table pairs English with "1" through Portuguese with "4", and Spanish with "0".
        const char* idioma;
        // Expected text of cmbMes at index 5, the sixth of the twelve months.
        const char* june;
        // Expected current text of cmbMes. After load the list shows December, and changing the
        // language must keep that month selected.
        const char* december;
        const char* monday;
        const char* saturday;
        const char* fileMenu;
        const char* exitItem;
        const char* nextMonthTip;
        const char* todayTip;
        const char* hint;
        // Expected caption of tab 0 of TabStrip1.
        const char* firstTab;
    };

private Q_SLOTS:
    void everyLanguageCanBeChosenFromTheMenu()
    {
        // English comes first, so the first trigger really changes away from the Spanish shown at
        // start. Spanish comes last, so the loop also checks that the organiser can return to it.
        const Expected languages[] = {
            {"mnuIngles", "1", "Juny", "December", "MON", "SAT", "File", "Exit", "Next Month", "Today",
             "Press a Day ... if You want to write a note.", "Note"},
            {"mnuFrances", "2", "Juin", "Décembre", "LUN", "SAM", "Dossier", "Sortie", "Mois Prochain", "Aujourd'hui",
             "Faites le clic en le jour que vous voulez placer une note.", "Note"},
            {"mnuItaliano", "3", "Giugno", "Dicembre", "LUN", "SAB", "Archivio", "Uscita", "Prossimo Mese", "Oggi",
             "Faccia clic di giorno che Lei vuole mettere una nota.", "Nota"},
            {"mnuPortugues", "4", "Junho", "Dezembro", "SEG", "SÁB", "Arquivo", "Saída", "Mês que Vem", "Hoje",
             "Faça clic pelo dia que você quer colocar uma nota.", "Nota"},
            {"mnuEspaniol", "0", "Junio", "Diciembre", "LUN", "SAB", "Archivo", "Salir", "Mes Siguiente", "Hoy",
             "Haga clic en el día que quiera colocar una nota.", "Nota"},
        };
        Fixture f;
        f.load();
        auto* months = f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"));
        for (const Expected& e : languages) {
            // The same Fixture is reused across iterations, so each row is checked right after
            // switching from the previous row's language.
            f.action(e.item)->trigger();
            const QString which = QString::fromLatin1(e.item);
            QCOMPARE(f.settings.read(QStringLiteral("Idioma")), QString::fromLatin1(e.idioma));
            QVERIFY2(f.action(e.item)->isChecked(), e.item);
            // Each bool adds 0 or 1, so a total of exactly one proves the five language items
            // behave as an exclusive group.
            int checked = 0;
            for (const char* item : {"mnuEspaniol", "mnuIngles", "mnuFrances", "mnuItaliano", "mnuPortugues"})
                checked += f.action(item)->isChecked();
            QCOMPARE(checked, 1);
            // Retranslating must replace the month items, not append to them, so the count stays
            // at 12.
            QCOMPARE(months->count(), 12);
            QCOMPARE(months->itemText(5), QString::fromUtf8(e.june));
            QCOMPARE(months->currentText(), QString::fromUtf8(e.december)); // the same month stays selected
            QCOMPARE(f.window->findChild<QLabel*>(QStringLiteral("lblLunes"))->text(), QString::fromUtf8(e.monday));
            QCOMPARE(f.window->findChild<QLabel*>(QStringLiteral("lblSabado"))->text(), QString::fromUtf8(e.saturday));
            QCOMPARE(f.window->menus().menu(QStringLiteral("mnuArchivo"))->title(), QString::fromUtf8(e.fileMenu));
            QCOMPARE(f.action("mnuSalir")->text(), QString::fromUtf8(e.exitItem));
            // Command10 is the button whose tooltip names the next month. The month-grid test
            // clicks it to move forward one month.
            QCOMPARE(f.window->findChild<QPushButton*>(QStringLiteral("Command10"))->toolTip(),
                     QString::fromUtf8(e.nextMonthTip));
            // Toolbar button 1 carries the "today" tooltip.
            QCOMPARE(f.window->toolbarButton(1)->toolTip(), QString::fromUtf8(e.todayTip));
            QCOMPARE(f.window->findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->toPlainText(), QString::fromUtf8(e.hint));
            QCOMPARE(f.window->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->tabText(0), QString::fromUtf8(e.firstTab));
            QVERIFY2(!f.note()->isVisible(), qPrintable(which));              // the day view is reset
            QCOMPARE(f.action("mnuPost")->text(), QStringLiteral("Post-It")); // kept in every language
        }
    }

    // The words are those of the translations installed with Qt.
    void qtsOwnButtonsFollowTheLanguage()
    {
        struct Buttons {
            const char* item;
            const char* yes;
            const char* no;
            const char* ok;
            const char* cancel;
        };
        // The order differs from the first test so that each switch goes between a different pair
        // of languages.
        const Buttons languages[] = {
            {"mnuItaliano", "&Sì", "&No", "OK", "Annulla"},  {"mnuEspaniol", "&Sí", "&No", "Aceptar", "Cancelar"},
            {"mnuFrances", "&Oui", "&Non", "OK", "Annuler"}, {"mnuPortugues", "&Sim", "&Não", "OK", "Cancelar"},
            {"mnuIngles", "&Yes", "&No", "OK", "Cancel"},
        };
        Fixture f;
        f.load();
        for (const Buttons& b : languages) {
            f.action(b.item)->trigger();
            // The dialogs are built after each trigger because their standard buttons take their
            // text from the translator installed at construction time. A box kept from an earlier
            // iteration would keep the earlier words.
            const QMessageBox question(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("?"),
                                       QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(question.button(QMessageBox::Yes)->text(), QString::fromUtf8(b.yes));
            QCOMPARE(question.button(QMessageBox::No)->text(), QString::fromUtf8(b.no));
            const QDialogButtonBox input(QDialogButtonBox::Ok | QDialogButtonBox::Cancel); // as in an input box
            QCOMPARE(input.button(QDialogButtonBox::Ok)->text(), QString::fromUtf8(b.ok));
            QCOMPARE(input.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(b.cancel));
        }
    }

    // A screen reader names the month and year lists in the organiser's language, and says
    // "open day" only of the open day of the month shown.
    void theListsNamesFollowTheLanguageAndOpenDayGoesWithItsMonth()
    {
        Fixture f;
        f.load();
        const QWidget* grid = f.window->monthGrid();
        const auto* years = grid->findChild<QComboBox*>(QStringLiteral("cmbAnio"));
        // Before any choice the organiser is in Spanish, so the year list starts with the Spanish
        // name.
        QCOMPARE(years->accessibleName(), QStringLiteral("Año"));
        f.action("mnuIngles")->trigger();
        // QTRY_COMPARE polls until its timeout, so the check still passes if the accessible name
        // is updated after the trigger returns.
        QTRY_COMPARE(years->accessibleName(), QStringLiteral("Year"));
        QCOMPARE(grid->findChild<QComboBox*>(QStringLiteral("cmbMes"))->accessibleName(), QStringLiteral("Month"));
        f.openDay(12);
        // Collects the accessible names of every widget in the grid that has a non-empty
        // accessible description. This count shows which cells announce themselves as the open
        // day.
        const auto described = [&] {
            QStringList said;
            for (const QWidget* cell : grid->findChildren<QWidget*>())
                if (!cell->accessibleDescription().isEmpty())
                    said << cell->accessibleName();
            return said;
        };
        // Right after openDay(12), exactly one cell carries a description.
        QCOMPARE(described().size(), 1);
        QTest::mouseClick(grid->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
        // After moving to the next month, day 12 of the new month is not the open day, so no cell
        // may carry a description. On failure the message lists the names that were still
        // described.
        QVERIFY2(described().isEmpty(), qPrintable(described().join(u'|')));
    }

    void everyMonthNameShowsWholeWithinTheWindow()
    {
        Fixture f;
        f.load();
        auto* months = f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"));
        const QWidget* grid = f.window->monthGrid();
        // The month list's top-left corner is mapped into window coordinates so that its whole
        // rectangle can be tested against the window's rect.
        QVERIFY(f.window->rect().contains(QRect(months->mapTo(f.window.get(), QPoint(0, 0)), months->size())));
        // The list's neighbours on its row stay clear of it.
        for (const char* name : {"Command11", "Command12", "cmbAnio", "Command10", "Command9"}) {
            const auto* neighbour = grid->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(!neighbour->geometry().intersects(months->geometry()), name);
            QVERIFY2(grid->rect().contains(neighbour->geometry()), name);
        }
        // The widths are checked in every language, because each language has its own longest
        // month name.
        for (const char* item : {"mnuEspaniol", "mnuIngles", "mnuFrances", "mnuItaliano", "mnuPortugues"}) {
            f.action(item)->trigger();
            for (int i = 0; i < months->count(); ++i) {
                // The text area as the style draws a chosen month in the closed list.
                QStyleOptionComboBox option;
                option.initFrom(months);
                option.editable = months->isEditable();
                option.frame = months->hasFrame();
                option.currentText = months->itemText(i);
                const QRect field
                    = months->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, months);
                const int needed = months->fontMetrics().horizontalAdvance(months->itemText(i));
                // Two pixels are kept free beyond the text's advance width. For example, a field
                // 90 px wide passes a name needing 88 px but fails one needing 89 px.
                QVERIFY2(field.width() - 2 >= needed,
                         qPrintable(QStringLiteral("%1: %2 needs %3, has %4")
                                        .arg(QString::fromLatin1(item), months->itemText(i))
                                        .arg(needed)
                                        .arg(field.width() - 2)));
            }
        }
    }

    void theDateCaptionAndMessagesFollowTheLanguage()
    {
        Fixture f;
        f.load();
        f.action("mnuIngles")->trigger();
        f.openDay(25);
        // The English caption orders the date as month-day-year.
        QCOMPARE(f.window->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("12-25-2026"));
        // A note of 28000 characters leaves no room. Ctrl+End puts the caret at the end, and a
        // single extra key then makes the organiser show the size message, which the fixture
        // records in dialogs.shown.
        f.note()->setPlainText(QString(28000, u'x'));
        QTest::keyClick(f.note(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(f.note(), Qt::Key_A);
        QCOMPARE(f.dialogs.shown.last().text, QStringLiteral("The maximum size has been reached for the square of notes"));
        // Each trigger of mnuFijar flips the mode, and toolbar button 2's tooltip alternates with
        // it.
        f.action("mnuFijar")->trigger();
        QCOMPARE(f.window->toolbarButton(2)->toolTip(), QStringLiteral("Floating"));
        f.action("mnuFijar")->trigger();
        QCOMPARE(f.window->toolbarButton(2)->toolTip(), QStringLiteral("Stay On Top"));

        f.action("mnuItaliano")->trigger();
        // The language change resets the day view, so the day is opened again before its caption
        // is read.
        f.openDay(25);
        // The Italian caption orders the date as day/month/year.
        QCOMPARE(f.window->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("25/12/2026"));
    }

    void choosingTheLanguageInUseRewritesItAndResetsTheDay()
    {
        Fixture f;
        // Storing "1" starts the organiser in English, with today's note open.
        f.settings.write(QStringLiteral("Idioma"), QStringLiteral("1"));
        f.load();
        QVERIFY(f.note()->isVisible());
        // The stored value is removed so that the read at 197 can only pass if choosing the
        // language already in use writes it again.
        f.settings.deleteSettingValue(core::RootKey::CurrentUser, core::settingsKey, QStringLiteral("Idioma"));
        f.action("mnuIngles")->trigger();
        QCOMPARE(f.settings.read(QStringLiteral("Idioma")), QStringLiteral("1"));
        QVERIFY(!f.note()->isVisible());
        // The reset also clears the date caption.
        QVERIFY(f.window->findChild<QLabel*>(QStringLiteral("Label1"))->text().isEmpty());
    }

    void theStoredLanguageIsAppliedAtStartWithTheToolbarTipOfTheMode()
    {
        Fixture f;
        f.settings.write(QStringLiteral("Idioma"), QStringLiteral("2"));
        // With "SiempreVisible" stored as "1", toolbar button 2 must start with the tooltip for
        // that mode, in the stored language.
        f.settings.write(QStringLiteral("SiempreVisible"), QStringLiteral("1"));
        f.load();
        QCOMPARE(f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"))->currentText(), QStringLiteral("Décembre"));
        QVERIFY(f.action("mnuFrances")->isChecked());
        QCOMPARE(f.window->toolbarButton(2)->toolTip(), QStringLiteral("Mettre Hors Fonction Fenêtre Toujours Visible"));
        // This check shows the stored language is applied before today's note is opened, since
        // applying a language closes the day view.
        QVERIFY(f.note()->isVisible()); // today is open after the start
    }

    void aStoredLanguageOutsideTheFiveKeepsSpanish()
    {
        // The values cover a number past the five languages, a word that is not a number, and a
        // negative number.
        for (const char* stored : {"7", "inglés", "-1"}) {
            Fixture f;
            f.settings.write(QStringLiteral("Idioma"), QString::fromUtf8(stored));
            f.load();
            auto* months = f.window->findChild<QComboBox*>(QStringLiteral("cmbMes"));
            QCOMPARE(months->count(), 12);
            QCOMPARE(months->currentText(), QStringLiteral("Diciembre"));
            QCOMPARE(f.action("mnuSalir")->text(), QStringLiteral("Salir"));
            // An unrecognised value is neither corrected nor overwritten in the settings.
            QCOMPARE(f.settings.read(QStringLiteral("Idioma")), QString::fromUtf8(stored)); // left as it was
            // No language item is checked, even though the text shown is Spanish.
            for (const char* item : {"mnuEspaniol", "mnuIngles", "mnuFrances", "mnuItaliano", "mnuPortugues"})
                QVERIFY(!f.action(item)->isChecked());
        }
    }
};

// QTEST_MAIN supplies main(), creating the application object and running every private slot. The
// moc include is required because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
