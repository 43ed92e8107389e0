// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafolders.h"
#include "core/qtdialogs.h"
#include "uninstall/uninstaller.h"

#include "../support/temproot.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace varen;

// The uninstaller's two boxes as the user gets them, with the real message boxes.
class UninstallBoxesTest : public QObject {
    Q_OBJECT

    struct SeenBox {
        // Window title as it read while the box was showing, before the click that closes it.
        QString title;
        QStringList buttons;
        // Width the box had while the timer saw it, compared below against the title's width in
        // bold.
        int width = 0;
    };

    // Runs the uninstaller once, answering No to the question and closing the final box.
    static QList<SeenBox> runAnswering(const QString& idioma)
    {
        test::TempRoot root;
        // A QTemporaryDir is removed when it goes out of scope, so the config folder lives only
        // for this one run.
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const platform::WindowsFolders windows = platform::windowsFolders();
        const core::DataPaths paths = core::prepareDataFolders(windows);
        platform::Registry registry(windows.drive + QStringLiteral("registry"));
        core::SettingsStore settings(registry);
        // Only a null idioma leaves Idioma unwritten, which the test expects to come out in
        // English; an empty but non-null string would still be written.
        if (!idioma.isNull())
            settings.write(QStringLiteral("Idioma"), idioma);
        // One note in the notes folder gives the uninstaller data to find when it runs.
        test::writeBytes(paths.notesFolder + QStringLiteral("20261213.dat"), "a note");

        QList<SeenBox> seen;
        // The timer can only fire while runUninstall waits in a box's event loop; each firing
        // records the active box and then closes it.
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Firings with no box up, or between two boxes, do nothing; the click closes a box
            // before the next firing, so each box is recorded once.
            if (!box || !box->isVisible())
                return;
            SeenBox s{box->windowTitle(), {}, box->width()};
            for (QAbstractButton* button : box->buttons())
                s.buttons << button->text();
            seen << s;
            // The question is answered No; the closing box has no No button, so its first and only
            // button, the OK, is clicked.
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? no : box->buttons().first())->click();
        });
        answer.start();
        // The question box is expected to carry this title, while the closing box comes up with
        // the program's name instead.
        core::QtDialogs dialogs(QStringLiteral("Uninstall"));
        uninstall::runUninstall(settings, windows, dialogs);
        // Unset before returning, so later cases do not see a folder that is removed with config.
        qunsetenv("XDG_CONFIG_HOME");
        return seen;
    }

private Q_SLOTS:
    // For each stored Idioma, the question must offer Yes and No in that language and the closing
    // box OK in it, and both titles must fit their boxes.
    void theButtonsSpeakTheQuestionsLanguageAndTheTitlesShowWhole()
    {
        struct Case {
            const char* idioma; // nullptr: none stored
            const char* yes;
            const char* no;
            const char* ok;
        };
        // The expected captions give 3 as Italian, 0 as Spanish, 2 as French and 4 as Portuguese.
        const Case cases[] = {
            {"3", "&Sì", "&No", "OK"},   {"0", "&Sí", "&No", "Aceptar"}, {"2", "&Oui", "&Non", "OK"},
            {"4", "&Sim", "&Não", "OK"}, {nullptr, "&Yes", "&No", "OK"}, // none stored: English
        };
        for (const Case& c : cases) {
            const QList<SeenBox> seen = runAnswering(c.idioma ? QString::fromLatin1(c.idioma) : QString());
            const QString which = QString::fromLatin1(c.idioma ? c.idioma : "none");
            QVERIFY2(seen.size() == 2, qPrintable(which));
            QCOMPARE(seen[0].title, QStringLiteral("Uninstall"));
            // contains, not equality, so the question may carry other buttons too; the failure
            // text lists every caption that was seen.
            QVERIFY2(seen[0].buttons.contains(QString::fromUtf8(c.yes)), qPrintable(which + u' ' + seen[0].buttons.join(u',')));
            QVERIFY2(seen[0].buttons.contains(QString::fromUtf8(c.no)), qPrintable(which + u' ' + seen[0].buttons.join(u',')));
            QCOMPARE(seen[1].title, QStringLiteral("Varen's Calendar"));
            QCOMPARE(seen[1].buttons, QStringList{QString::fromUtf8(c.ok)});

            // Each title fits in its bar beside the window icon and the three buttons, each of
            // those at least as wide as a line of the title's bold text is high.
            QFont bold = QApplication::font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            // Example: a title 300 wide in a font whose line is 15 high needs a box at least 300 +
            // 4 × 15 = 360 wide.
            for (const SeenBox& box : seen)
                QVERIFY2(box.width >= metrics.horizontalAdvance(box.title) + 4 * metrics.height(),
                         qPrintable(box.title + QStringLiteral(" in a box %1 wide").arg(box.width)));
        }
    }
};

QTEST_MAIN(UninstallBoxesTest)
#include "tst_uninstall.moc"
