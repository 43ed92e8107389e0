// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/ownedwindow.h"
#include "utilities/makerlinks.h"
#include "utilities/programchoice.h"

#include <QObject>

#include <functional>

class QWidget;

namespace varen::i18n {
class frmAbout;
}

namespace varen::utilities {

class frmNetOpen;

// The main window's launchers: the web-site launcher, the desktop's programs, a blank page and a
// new mail, shutting down, the help file, the maker's page and mail, and the About window. A
// launcher that cannot start its program tells the user which one.
class LauncherCommands final : public QObject {
    Q_OBJECT
public:
    struct Options {
        MakerLinks maker = builtMakerLinks();
        std::function<QString()> searchPath; // the PATH programs are looked for in
        QString helpFolder;                  // where "leame.txt" and "readme.txt" lie
    };
    LauncherCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, Options options,
                     QObject* parent = nullptr);
    ~LauncherCommands() override;

    void openWebSites();              // mnuOpenNet
    void closeWebSites();             // as Esc: nothing saved
    void calculator();                // mnuCalcula
    void textEditor();                // mnuBlock
    void terminal();                  // mnuDOS
    void hardware();                  // mnuHardware
    void systemInformation();         // mnuInfoSystema
    void blankPage();                 // mnuIE
    void newMail();                   // mnuMailto
    void shutDown();                  // mnuApagar
    void help();                      // mnuHelp
    void makerWebPage();              // mnuWWW, the About window's page link
    void mailToMaker(QWidget* owner); // mnuMail, the About window's mail link
    void about();                     // mnuAcerca, toolbar

    // Which items this desktop can offer.
    bool hardwareInstalled() const;
    bool systemInformationInstalled() const;
    bool makerWebPageKnown() const { return !options_.maker.webPage.isEmpty(); }
    bool makerMailKnown() const { return !options_.maker.mailAddress.isEmpty(); }

    frmNetOpen* webSites() const;
    i18n::frmAbout* aboutWindow() const;

private:
    QString program(Launcher launcher) const;
    QString systemInformationProgram() const;
    QString windowsHardwareProgram() const;
    void launch(Launcher launcher);
    void startProgram(const QString& path, const QStringList& arguments, const QStringList& candidates);
    void openAddress(const QUrl& address);
    void tell(const QString& text);

    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    Options options_;
    core::OwnedWindow<frmNetOpen> webSites_;
    core::OwnedWindow<i18n::frmAbout> about_;
};

} // namespace varen::utilities
