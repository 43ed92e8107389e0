// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/launchercommands.h"

#include "core/formregistry.h"
#include "core/settings.h"
#include "i18n/frmabout.h"
#include "i18n/language.h"
#include "utilities/frmnetopen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace varen::utilities {

using platform::RootKey;

namespace {

// Looked up under the classes root by systemInformationProgram; its value goes through
// registeredProgram.
const QString systemInformationKey = QStringLiteral("Applications\\MSInfo32.exe\\shell\\open\\command");
// Read from the local machine by mailToMaker, only to choose the new mail's subject.
const QString mailCommandKey = QStringLiteral("SOFTWARE\\CLASSES\\mailto\\shell\\open\\command\\");

// The desktop's power-off request, first one found: the session's own dialog, then the system's.
struct PowerOff {
    const char* program;
    const char* argument;
};
// Tried in this order by shutDown; the first one found on the search path is started with its
// argument.
constexpr std::array<PowerOff, 3> powerOffRequests{{
    {"gnome-session-quit", "--power-off"},
    {"xfce4-session-logout", "--halt"},
    {"systemctl", "poweroff"},
}};

// Beside the program in a build folder; in the shared data folder once installed.
QString installedHelpFolder()
{
    // readme.txt beside the program marks a build folder; otherwise, with the program in
    // "/usr/bin", the help folder is "/usr/share/varen".
    const QDir programFolder(QCoreApplication::applicationDirPath());
    if (QFileInfo::exists(programFolder.filePath(QStringLiteral("readme.txt"))))
        return programFolder.path();
    return QDir::cleanPath(programFolder.filePath(QStringLiteral("../share/varen")));
}

} // namespace

LauncherCommands::LauncherCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, Options options,
                                   QObject* parent)
    : QObject(parent), environment_(environment), mainWindow_(mainWindow), options_(std::move(options))
{
    // Without a given search path, PATH is read from the environment anew at each lookup.
    if (!options_.searchPath)
        options_.searchPath = [] { return qEnvironmentVariable("PATH"); };
    // An empty help folder means the one found beside the program or in the shared data folder.
    if (options_.helpFolder.isEmpty())
        options_.helpFolder = installedHelpFolder();
}

LauncherCommands::~LauncherCommands() = default;

frmNetOpen* LauncherCommands::webSites() const { return webSites_; }
i18n::frmAbout* LauncherCommands::aboutWindow() const { return about_; }

void LauncherCommands::openWebSites()
{
    // The web-site window is made only when none is held; otherwise the one held is brought
    // forward again.
    if (!webSites_)
        webSites_.reset(new frmNetOpen(environment_));
    core::bringToFront(webSites_);
}

void LauncherCommands::closeWebSites()
{
    // With no web-site window nothing happens; cancel closes one without saving its rows.
    if (webSites_)
        webSites_->cancel();
}

QString LauncherCommands::program(Launcher launcher) const
{
    // The search path is asked for at each call, so a change to it after start is seen.
    return findProgram(launcherCandidates(launcher), options_.searchPath());
}

// A registered system-information command (from the hive) comes first; otherwise a program of
// this desktop.
QString LauncherCommands::systemInformationProgram() const
{
    const QString registered
        = registeredProgram(environment_.settings.readSetting(RootKey::ClassesRoot, systemInformationKey, {}));
    // A non-empty registered command wins over any program of the desktop.
    return registered.isEmpty() ? program(Launcher::SystemInformation) : registered;
}

// A hardware program of this desktop, or the diagnosis program of the Windows folders, started
// with "/ui" as the organiser always started it.
QString LauncherCommands::windowsHardwareProgram() const
{
    // windowsDir is tried before systemDir; the name is appended with no separator, so each folder
    // must end in its own.
    for (const QString& folder : {environment_.paths.windowsDir, environment_.paths.systemDir})
        if (QFileInfo(folder + QStringLiteral("hwinfo.exe")).isFile())
            return folder + QStringLiteral("hwinfo.exe");
    return {};
}

bool LauncherCommands::hardwareInstalled() const
{
    return !program(Launcher::Hardware).isEmpty() || !windowsHardwareProgram().isEmpty();
}
bool LauncherCommands::systemInformationInstalled() const { return !systemInformationProgram().isEmpty(); }

void LauncherCommands::tell(const QString& text)
{
    environment_.dialogs.message(mainWindow_.mainWindow(), text, {}, core::MessageButtons::Ok, core::MessageIcon::Exclamation);
}

void LauncherCommands::startProgram(const QString& path, const QStringList& arguments, const QStringList& candidates)
{
    // An empty path means nothing was found, and the message lists every candidate; a start that
    // fails names the path instead.
    if (path.isEmpty())
        tell(tr("No se encontró ninguno de estos programas: %1").arg(candidates.join(QStringLiteral(", "))));
    else if (!environment_.shell.start(path, arguments))
        tell(tr("No se pudo iniciar el programa: %1").arg(path));
}

void LauncherCommands::launch(Launcher launcher) { startProgram(program(launcher), {}, launcherCandidates(launcher)); }

void LauncherCommands::calculator() { launch(Launcher::Calculator); }
void LauncherCommands::textEditor() { launch(Launcher::TextEditor); }
void LauncherCommands::terminal() { launch(Launcher::Terminal); }
void LauncherCommands::hardware()
{
    const QString windowsProgram = windowsHardwareProgram();
    // The Windows program is used only when the desktop has no hardware program; its path is
    // known, so no candidates are needed.
    if (program(Launcher::Hardware).isEmpty() && !windowsProgram.isEmpty())
        startProgram(windowsProgram, {QStringLiteral("/ui")}, {});
    else
        launch(Launcher::Hardware);
}

void LauncherCommands::systemInformation()
{
    startProgram(systemInformationProgram(), {}, launcherCandidates(Launcher::SystemInformation));
}

void LauncherCommands::openAddress(const QUrl& address)
{
    if (!environment_.shell.openAddress(address))
        tell(tr("No se pudo abrir: %1").arg(address.toString()));
}

void LauncherCommands::blankPage() { openAddress(QUrl(QStringLiteral("about:blank"))); }
void LauncherCommands::newMail() { openAddress(QUrl(QStringLiteral("mailto:"))); }

void LauncherCommands::shutDown()
{
    QWidget* window = mainWindow_.mainWindow();
    // Anything but Yes leaves the system running.
    if (environment_.dialogs.message(window, tr("¿Desea apagar el sistema?"), {}, core::MessageButtons::YesNo,
                                     core::MessageIcon::Question)
        != core::MessageAnswer::Yes)
        return;
    QStringList names;
    // names grows with each request tried, so a message names every program up to the one found,
    // e.g. "gnome-session-quit, xfce4-session-logout" when only the second exists.
    for (const auto& request : powerOffRequests) {
        const QString name = QString::fromLatin1(request.program);
        names << name;
        const QString path = findProgram({name}, options_.searchPath());
        if (!path.isEmpty()) {
            startProgram(path, {QString::fromLatin1(request.argument)}, names);
            return;
        }
    }
    // None found: the empty path makes startProgram list all three names.
    startProgram({}, {}, names);
}

void LauncherCommands::help()
{
    // leame.txt for Spanish, readme.txt for any other language.
    const QString name
        = i18n::currentLanguage() == i18n::Language::Spanish ? QStringLiteral("leame.txt") : QStringLiteral("readme.txt");
    const QString path = QDir(options_.helpFolder).filePath(name);
    // A missing file and a file that fails to open get different messages, each with the full
    // path.
    if (!QFileInfo(path).isFile())
        tell(tr("No se encontró el archivo de ayuda: %1").arg(path));
    else if (!environment_.shell.open(path))
        tell(tr("No se pudo abrir: %1").arg(path));
}

void LauncherCommands::makerWebPage()
{
    // With no web page built in, nothing happens.
    if (makerWebPageKnown())
        openAddress(QUrl(options_.maker.webPage));
}

void LauncherCommands::mailToMaker(QWidget*)
{
    if (!makerMailKnown())
        return;
    // The registered mail command is read only to choose the subject of the new mail.
    const QString command = environment_.settings.readSetting(RootKey::LocalMachine, mailCommandKey, {});
    openAddress(makerMailUrl(options_.maker.mailAddress, command));
}

void LauncherCommands::about()
{
    // The About window and its three connections are made once, so later calls only bring it
    // forward and no connection is doubled.
    if (!about_) {
        about_.reset(
            new i18n::frmAbout(static_cast<int>(i18n::currentLanguage()), options_.maker.webPage, options_.maker.mailAddress));
        connect(about_, &i18n::frmAbout::webPageClicked, this, &LauncherCommands::makerWebPage);
        // The mail link passes the About window as owner.
        connect(about_, &i18n::frmAbout::mailClicked, this, [this] { mailToMaker(about_); });
        // Closing the About window restores the main window and brings it to the front.
        connect(about_, &i18n::frmAbout::closed, this, [this] {
            mainWindow_.restoreWindow();
            core::bringToFront(mainWindow_.mainWindow());
        });
    }
    core::bringToFront(about_);
}

} // namespace varen::utilities
