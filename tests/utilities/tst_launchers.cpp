// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/frmabout.h"
#include "i18n/language.h"
#include "reminders/alarmmonitor.h"
#include "reminders/remindercommands.h"
#include "utilities/frmnetopen.h"
#include "utilities/launchercommands.h"

#include "../support/desktopfont.h"
#include "../support/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;
using platform::RootKey;

namespace {

QLineEdit* text2(QWidget* w, int n) { return w->findChild<QLineEdit*>(QStringLiteral("Text2(%1)").arg(n)); }
QCheckBox* check2(QWidget* w, int n) { return w->findChild<QCheckBox*>(QStringLiteral("Check2(%1)").arg(n)); }

void storeRow(Fixture& f, int n, const QString& address, const QString& check)
{
    f.settings.writeSetting(RootKey::CurrentUser, core::netOpenKey, QStringLiteral("Net%1").arg(n), address);
    f.settings.writeSetting(RootKey::CurrentUser, core::netOpenKey, QStringLiteral("Check%1").arg(n), check);
}
QString stored(const Fixture& f, const QString& name)
{
    return f.settings.readSetting(RootKey::CurrentUser, core::netOpenKey, name);
}

utilities::frmNetOpen* openWebSites(Fixture& f)
{
    f.action("mnuOpenNet")->trigger();
    auto* window = f.commands<utilities::LauncherCommands>().webSites();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// A PATH of one temporary folder holding the programs a test asks for.
struct ProgramFolder {
    QTemporaryDir dir;
    QString add(const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        test::writeBytes(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
};

std::unique_ptr<utilities::LauncherCommands> launchers(Fixture& f, ProgramFolder& programs, utilities::MakerLinks maker = {},
                                                       const QString& helpFolder = {})
{
    utilities::LauncherCommands::Options options;
    options.maker = std::move(maker);
    const QString path = programs.dir.path();
    options.searchPath = [path] { return path; };
    options.helpFolder = helpFolder.isEmpty() ? programs.dir.path() : helpFolder;
    return std::make_unique<utilities::LauncherCommands>(f.environment, *f.window, options);
}

} // namespace

class LaunchersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storedRowsComeBackAndCheckBoxesFollowBlankText()
    {
        Fixture f;
        storeRow(f, 0, QStringLiteral("example.org"), QStringLiteral("1"));
        storeRow(f, 9, QStringLiteral("https://example.net"), QStringLiteral("0"));
        storeRow(f, 3, QString(), QStringLiteral("1"));
        f.load();
        auto* window = openWebSites(f);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Varen's Net Open"));
        QCOMPARE(text2(window, 0)->text(), QStringLiteral("example.org"));
        QVERIFY(check2(window, 0)->isChecked());
        QVERIFY(check2(window, 0)->isEnabled());
        QCOMPARE(text2(window, 9)->text(), QStringLiteral("https://example.net"));
        QVERIFY(!check2(window, 9)->isChecked());
        QVERIFY(check2(window, 9)->isEnabled());
        QVERIFY(!check2(window, 3)->isChecked());
        QVERIFY(!check2(window, 3)->isEnabled());

        text2(window, 5)->setFocus();
        Fixture::type(text2(window, 5), QStringLiteral("   "));
        QVERIFY(!check2(window, 5)->isEnabled());
        Fixture::type(text2(window, 5), QStringLiteral("x"));
        QVERIFY(check2(window, 5)->isEnabled());
        text2(window, 5)->clear();
        QVERIFY(!check2(window, 5)->isEnabled());
    }

    void enterOpensEachCheckedAddressOnceAndSavesEveryRow()
    {
        Fixture f;
        storeRow(f, 0, QStringLiteral("example.org"), QStringLiteral("1"));
        storeRow(f, 1, QStringLiteral("HTTP://EXAMPLE.COM"), QStringLiteral("1"));
        storeRow(f, 2, QStringLiteral("not-opened.example"), QStringLiteral("0"));
        storeRow(f, 8, QStringLiteral("mailto:someone@example.org"), QStringLiteral("1"));
        f.load();
        auto* window = openWebSites(f);
        QVERIFY(window);
        text2(window, 15)->setText(QStringLiteral("https://example.org/a b;$(reboot)"));
        check2(window, 15)->setChecked(true);
        QTest::keyClick(window, Qt::Key_Return);

        QTRY_VERIFY(!f.commands<utilities::LauncherCommands>().webSites());
        QVERIFY(!f.shell.addresses.isEmpty());
        QCOMPARE(f.shell.addresses[0], QUrl(QStringLiteral("http://example.org")));
        QCOMPARE(f.shell.addresses[1].scheme(), QStringLiteral("http"));
        QCOMPARE(f.shell.addresses[1].host(), QStringLiteral("example.com"));
        QCOMPARE(f.shell.addresses.last().scheme(), QStringLiteral("https"));
        QCOMPARE(f.shell.addresses.last().host(), QStringLiteral("example.org"));
        QCOMPARE(f.shell.addresses.last().path(), QStringLiteral("/a b;$(reboot)"));
        for (const QUrl& address : f.shell.addresses) // the mail address is no web address: never opened as one
            QVERIFY2(address.scheme().startsWith(QStringLiteral("http")), qPrintable(address.toString()));
        QVERIFY(f.shell.opened.isEmpty());
        QVERIFY(f.shell.started.isEmpty());

        QCOMPARE(stored(f, QStringLiteral("Net0")), QStringLiteral("http://example.org"));
        QCOMPARE(stored(f, QStringLiteral("Net1")), QStringLiteral("HTTP://EXAMPLE.COM"));
        QCOMPARE(stored(f, QStringLiteral("Net2")), QStringLiteral("not-opened.example"));
        QCOMPARE(stored(f, QStringLiteral("Net8")), QStringLiteral("http://mailto:someone@example.org"));
        QCOMPARE(stored(f, QStringLiteral("Check2")), QStringLiteral("0"));
        QCOMPARE(stored(f, QStringLiteral("Net5")), QString());
        QCOMPARE(stored(f, QStringLiteral("Check5")), QStringLiteral("0"));
        QCOMPARE(stored(f, QStringLiteral("Net15")), QStringLiteral("https://example.org/a b;$(reboot)"));
        QCOMPARE(stored(f, QStringLiteral("Check15")), QStringLiteral("1"));
    }

    void escAndTheCloseBoxSaveNothing()
    {
        for (bool closeBox : {false, true}) {
            Fixture f;
            storeRow(f, 0, QStringLiteral("example.org"), QStringLiteral("1"));
            f.load();
            auto* window = openWebSites(f);
            QVERIFY(window);
            text2(window, 0)->setText(QStringLiteral("changed.example"));
            text2(window, 4)->setText(QStringLiteral("new.example"));
            check2(window, 0)->setChecked(false);
            if (closeBox)
                window->close();
            else
                QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!f.commands<utilities::LauncherCommands>().webSites());
            QCOMPARE(stored(f, QStringLiteral("Net0")), QStringLiteral("example.org"));
            QCOMPARE(stored(f, QStringLiteral("Check0")), QStringLiteral("1"));
            QCOMPARE(stored(f, QStringLiteral("Net4")), QString());
            QVERIFY(f.shell.addresses.isEmpty());
        }
    }

    void aRingingAlarmClosesTheLauncherWithoutSaving()
    {
        Fixture f;
        storeRow(f, 0, QStringLiteral("example.org"), QStringLiteral("1"));
        f.load();
        auto* window = openWebSites(f);
        QVERIFY(window);
        text2(window, 0)->setText(QStringLiteral("changed.example"));
        test::writeBytes(f.paths.alarmsFolder + QStringLiteral("202612131000.dat"), "now");
        f.commands<reminders::ReminderCommands>().monitor().tick();
        QTRY_VERIFY(!f.commands<utilities::LauncherCommands>().webSites());
        QVERIFY(f.commands<reminders::ReminderCommands>().notice());
        QCOMPARE(stored(f, QStringLiteral("Net0")), QStringLiteral("example.org"));
        QVERIFY(f.shell.addresses.isEmpty());
    }

    void anAddressThatCannotBeOpenedIsNamedAndTheOthersStillOpenAndSave()
    {
        Fixture f;
        storeRow(f, 0, QStringLiteral("http://bad.example/\nhttp://other.example"), QStringLiteral("1"));
        storeRow(f, 1, QStringLiteral("good.example"), QStringLiteral("1"));
        f.load();
        auto* window = openWebSites(f);
        QVERIFY(window);
        window->findChild<QToolButton*>(QStringLiteral("Image1"))->click();
        QTRY_VERIFY(!f.commands<utilities::LauncherCommands>().webSites());
        QCOMPARE(f.shell.addresses, QList<QUrl>{QUrl(QStringLiteral("http://good.example"))});
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown[0].text.contains(QStringLiteral("bad.example")));
        QCOMPARE(stored(f, QStringLiteral("Net1")), QStringLiteral("http://good.example"));

        // A handler that refuses is reported too.
        Fixture g;
        storeRow(g, 0, QStringLiteral("refused.example"), QStringLiteral("1"));
        g.shell.opens = false;
        g.load();
        auto* refusing = openWebSites(g);
        QVERIFY(refusing);
        QTest::keyClick(refusing, Qt::Key_Return);
        QTRY_VERIFY(!g.commands<utilities::LauncherCommands>().webSites());
        QCOMPARE(g.dialogs.shown.size(), 1);
        QVERIFY(g.dialogs.shown[0].text.contains(QStringLiteral("http://refused.example")));
    }

    void aLauncherStartsTheFirstProgramFoundOrSaysWhichIsMissing()
    {
        Fixture f;
        f.load();
        ProgramFolder programs;
        const QString calculator = programs.add("xcalc");
        const QString editor = programs.add("gedit");
        const QString terminal = programs.add("x-terminal-emulator");
        auto commands = launchers(f, programs);
        commands->calculator();
        commands->textEditor();
        commands->terminal();
        QCOMPARE(f.shell.started, (QList<QStringList>{{calculator}, {editor}, {terminal}}));
        QVERIFY(f.dialogs.shown.isEmpty());

        QVERIFY(!commands->hardwareInstalled());
        QVERIFY(!commands->systemInformationInstalled());
        commands->systemInformation();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown[0].text.contains(QStringLiteral("hardinfo")));
        QCOMPARE(f.shell.started.size(), 3);

        programs.add("lshw-gtk");
        QVERIFY(commands->hardwareInstalled());
        f.shell.opens = false; // found, but it does not start
        commands->hardware();
        QCOMPARE(f.dialogs.shown.size(), 2);
        QVERIFY(f.dialogs.shown[1].text.contains(programs.dir.filePath(QStringLiteral("lshw-gtk"))));
    }

    void blankPageAndNewMailGoToTheDefaultHandlers()
    {
        Fixture f;
        f.load();
        f.action("mnuIE")->trigger();
        f.action("mnuMailto")->trigger();
        QCOMPARE(f.shell.addresses, (QList<QUrl>{QUrl(QStringLiteral("about:blank")), QUrl(QStringLiteral("mailto:"))}));
    }

    void shuttingDownAsksFirstAndUsesTheDesktopsRequest()
    {
        Fixture f;
        f.load();
        ProgramFolder programs;
        auto commands = launchers(f, programs);
        f.dialogs.answers << core::MessageAnswer::No;
        commands->shutDown();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].buttons, core::MessageButtons::YesNo);
        QVERIFY(f.shell.started.isEmpty());

        const QString systemctl = programs.add("systemctl");
        f.dialogs.answers << core::MessageAnswer::Yes;
        commands->shutDown();
        QCOMPARE(f.shell.started, (QList<QStringList>{{systemctl, QStringLiteral("poweroff")}}));

        const QString session = programs.add("gnome-session-quit");
        f.dialogs.answers << core::MessageAnswer::Yes;
        commands->shutDown();
        QCOMPARE(f.shell.started.last(), (QStringList{session, QStringLiteral("--power-off")}));
    }

    void helpOpensTheFileOfTheLanguageBesideTheProgram()
    {
        Fixture f;
        f.load();
        ProgramFolder programs;
        test::writeBytes(programs.dir.filePath(QStringLiteral("leame.txt")), "ayuda");
        test::writeBytes(programs.dir.filePath(QStringLiteral("readme.txt")), "help");
        auto commands = launchers(f, programs);
        struct Case {
            i18n::Language language;
            const char* file;
        };
        const Case cases[] = {{i18n::Language::Spanish, "leame.txt"},
                              {i18n::Language::English, "readme.txt"},
                              {i18n::Language::Portuguese, "readme.txt"}};
        for (const auto& c : cases) {
            i18n::setCurrentLanguage(c.language);
            commands->help();
            QCOMPARE(f.shell.opened.last(), programs.dir.filePath(QString::fromLatin1(c.file)));
        }
        i18n::setCurrentLanguage(i18n::Language::Spanish);
        QVERIFY(f.dialogs.shown.isEmpty());

        QTemporaryDir empty;
        auto withoutHelp = launchers(f, programs, {}, empty.path());
        withoutHelp->help();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(f.dialogs.shown[0].text.contains(QStringLiteral("leame.txt")));
    }

    void theMakersLinksFollowTheBuildAndTheMailProgram()
    {
        Fixture f;
        f.load();
        const auto built = utilities::builtMakerLinks();
        QVERIFY(!built.webPage.isEmpty()); // a default build points to the project
        QVERIFY(f.action("mnuWWW")->isVisible());
        QVERIFY(f.action("mnuMail")->isVisible());

        ProgramFolder programs;
        auto commands = launchers(f, programs, {QStringLiteral("https://maker.example"), QStringLiteral("maker@example.org")});
        commands->makerWebPage();
        f.settings.writeSetting(RootKey::LocalMachine, QStringLiteral("SOFTWARE\\CLASSES\\mailto\\shell\\open\\command\\"), {},
                                QStringLiteral("C:\\OE\\MSIMN.EXE /mailurl:%1"));
        commands->mailToMaker(f.window.get());
        QCOMPARE(f.shell.addresses.size(), 2);
        QCOMPARE(f.shell.addresses[0], QUrl(QStringLiteral("https://maker.example")));
        QCOMPARE(f.shell.addresses[1].path(), QStringLiteral("maker@example.org"));
        QCOMPARE(QUrlQuery(f.shell.addresses[1]).queryItemValue(QStringLiteral("subject")), QStringLiteral("Varen's Calendar"));

        auto unknown = launchers(f, programs);
        unknown->makerWebPage();
        unknown->mailToMaker(f.window.get());
        QCOMPARE(f.shell.addresses.size(), 2);
    }

    void theAboutWindowSpeaksEachLanguage()
    {
        Fixture f;
        f.load();
        ProgramFolder programs;
        auto commands = launchers(f, programs, {QStringLiteral("https://maker.example"), QStringLiteral("maker@example.org")});
        struct Case {
            i18n::Language language;
            const char* caption;
            const char* version;
        };
        const Case cases[] = {
            {i18n::Language::Spanish, "Acerca de Varen's Calendar", "Versión 2.0"},
            {i18n::Language::English, "About Varen's Calendar", "Version 2.0"},
            {i18n::Language::French, "About Varen's Calendar", "Version 2.0"},
            {i18n::Language::Italian, "About Varen's Calendar", "Version 2.0"},
            {i18n::Language::Portuguese, "About Varen's Calendar", "Version 2.0"},
        };
        for (const auto& c : cases) {
            i18n::setCurrentLanguage(c.language);
            commands->about();
            i18n::frmAbout* about = commands->aboutWindow();
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), QString::fromUtf8(c.caption));
            QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QString::fromUtf8(c.version));
            QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Varen's Calendar"));
            QVERIFY(QTest::qWaitForWindowExposed(about));
            QTest::keyClick(about, c.language == i18n::Language::Spanish ? Qt::Key_Escape : Qt::Key_Return);
            QTRY_VERIFY(!commands->aboutWindow());
        }
        i18n::setCurrentLanguage(i18n::Language::Spanish);
    }

    void theAboutWindowsTextsShowWholeAtTheDesktopsTypeSize_data()
    {
        QTest::addColumn<qreal>("desktopPoints");
        QTest::newRow("usual") << 9.0;
        QTest::newRow("10 points") << 10.0;
        QTest::newRow("12 points") << 12.0;
    }

    void theAboutWindowsTextsShowWholeAtTheDesktopsTypeSize()
    {
        QFETCH(qreal, desktopPoints);
        const test::DesktopFont font(desktopPoints);
        Fixture f;
        f.load();
        ProgramFolder programs;
        auto commands = launchers(f, programs, utilities::builtMakerLinks()); // the addresses shipped
        commands->about();
        auto* about = commands->aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        for (const char* name : {"lblVersion", "lblWWW", "lblMailto"}) {
            const auto* label = about->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(!label->text().isEmpty(), name);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(), name);
            QVERIFY2(label->fontMetrics().height() <= label->contentsRect().height(), name);
        }
        about->close();
        QTRY_VERIFY(!commands->aboutWindow());
    }

    void theAboutWindowsLinksOpenTheMakersPageAndMail()
    {
        Fixture f;
        f.load();
        ProgramFolder programs;
        auto commands = launchers(f, programs, {QStringLiteral("https://maker.example"), QStringLiteral("maker@example.org")});
        commands->about();
        auto* about = commands->aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        auto* web = about->findChild<QLabel*>(QStringLiteral("lblWWW"));
        auto* mail = about->findChild<QLabel*>(QStringLiteral("lblMailto"));
        QCOMPARE(web->text(), QStringLiteral("https://maker.example"));
        QTest::mouseClick(web, Qt::LeftButton);
        QTest::mouseClick(mail, Qt::LeftButton);
        QCOMPARE(f.shell.addresses.size(), 2);
        QCOMPARE(f.shell.addresses[0], QUrl(QStringLiteral("https://maker.example")));
        QCOMPARE(f.shell.addresses[1].scheme(), QStringLiteral("mailto"));
        about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QTRY_VERIFY(!commands->aboutWindow());

        // Without the maker's addresses the links are hidden.
        auto plain = launchers(f, programs);
        plain->about();
        QVERIFY(plain->aboutWindow()->findChild<QLabel*>(QStringLiteral("lblWWW"))->isHidden());
        QVERIFY(plain->aboutWindow()->findChild<QLabel*>(QStringLiteral("lblMailto"))->isHidden());
    }
};

QTEST_MAIN(LaunchersTest)
#include "tst_launchers.moc"
