// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/accessiblerole.h"
#include "core/qtdialogs.h"
#include "core/settingnames.h"
#include "core/settings.h"
#include "exchange/commandline.h"
#include "platform/abruptexit.h"
#include "platform/clock.h"
#include "platform/desktopshell.h"
#include "platform/registry.h"
#include "platform/systemprinters.h"
#include "platform/systemsound.h"
#include "platform/terminationsignals.h"
#include "platform/windowsfolders.h"
#include "platform/windowsystem.h"
#include "shell/appicon.h"
#include "shell/filehandoff.h"
#include "shell/firstpaint.h"
#include "shell/frmcalendario.h"
#include "shell/frmwelcome.h"
#include "shell/programoptions.h"
#include "shell/programstyle.h"
#include "shell/startupsequence.h"
#include "sync/synccommandline.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The language the organiser speaks on this root, as stored, for the help; nothing is written.
QString storedLanguage()
{
    varen::platform::Registry registry(varen::platform::windowsFolders().drive + QStringLiteral("registry"));
    return varen::core::SettingsStore(registry).read(QString(varen::core::setting::language));
}

// --help and --version, answered without a window, so without a display.
int answerHelpOrVersion(const QStringList& arguments)
{
    const varen::i18n::Language language = varen::i18n::spokenLanguage(storedLanguage(), QLocale::system());
    QTextStream out(stdout);
    if (varen::shell::readProgramOptions(arguments).request == varen::shell::ProgramOptions::Request::Help)
        out << varen::shell::helpText(language, varen::platform::defaultVarenRoot());
    else
        out << varen::shell::versionText(language);
    return 0;
}

int tellUnknownOption(const QString& option)
{
    QTextStream(stderr) << varen::shell::unknownOptionText(varen::i18n::spokenLanguage(storedLanguage(), QLocale::system()),
                                                           option);
    return 2;
}

// A request answered without a window, on standard input, output and error.
int runWithoutWindow(int& argc, char* argv[], int (*request)(const QStringList&, QIODevice&, QTextStream&, QTextStream&))
{
    QCoreApplication app(argc, argv);
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return request(QCoreApplication::arguments(), in, out, err);
}

} // namespace

int main(int argc, char* argv[])
{
    // Requests of scripts run without a window, so without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (varen::sync::asksForSync(arguments))
        return runWithoutWindow(argc, argv, varen::sync::runSyncCommandLine);
    if (varen::exchange::asksForCommandLine(arguments))
        return runWithoutWindow(argc, argv, varen::exchange::runCommandLine);

    if (varen::shell::asksForHelpOrVersion(arguments)) {
        QCoreApplication app(argc, argv);
        return answerHelpOrVersion(QCoreApplication::arguments());
    }
    // An unknown option is told before the display is opened: without one the toolkit would abort.
    const auto ours = varen::shell::readProgramOptions(varen::shell::withoutToolkitOptions(arguments));
    if (ours.request == varen::shell::ProgramOptions::Request::Unknown) {
        QCoreApplication app(argc, argv);
        return tellUnknownOption(ours.unknown);
    }
    // For the same reason, files to open where no window can be shown go to the organiser open on
    // this root (as with a display), or are refused.
    if (!ours.files.isEmpty() && !varen::platform::windowsCanBeShown(QProcessEnvironment::systemEnvironment(), arguments)) {
        QCoreApplication app(argc, argv);
        QStringList files;
        for (const QString& file : ours.files)
            files << QFileInfo(file).absoluteFilePath();
        QTextStream err(stderr);
        return varen::shell::handFilesWithoutDisplay(files, err);
    }

    varen::platform::choosePreferredWindowSystem(arguments);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varen"));
    // Ties every window to the menu entry (and its icon) in docks and task bars, however started.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.dorvanel.Varen"));
    QApplication::setWindowIcon(varen::shell::applicationIcon());
    QApplication::setStyle(new varen::shell::ProgramStyle);
    varen::core::installAccessibleRoles();

    // Read once Qt has taken out its own options (-platform ...).
    const varen::shell::ProgramOptions options = varen::shell::readProgramOptions(QCoreApplication::arguments());
    if (options.request == varen::shell::ProgramOptions::Request::Unknown)
        return tellUnknownOption(options.unknown);

    varen::platform::SystemClock clock;
    varen::platform::SystemSound sound;
    varen::platform::DesktopShell shell;
    varen::platform::SystemPrinters printers;
    varen::core::QtDialogs dialogs(QStringLiteral("Varen's Calendar"));
    varen::platform::Registry registry(varen::platform::windowsFolders().drive + QStringLiteral("registry"));
    varen::core::SettingsStore settings(registry);

    varen::shell::StartupSequence startup(clock, dialogs, sound, shell, printers, settings);
    QStringList files;
    for (const QString& file : options.files)
        files << QFileInfo(file).absoluteFilePath();
    startup.setFilesToOpen(files);
    if (!startup.startupInitialize())
        return 0;
    startup.startupLoad();
    if (options.quitWhenShown) {
        if (startup.mainWindow())
            varen::shell::quitWhenPainted(startup.mainWindow());
        else
            varen::shell::quitWhenPainted(startup.welcome());
    }

    // A termination signal ends the event loop whatever window is open (an orderly quit would ask
    // the windows to close, and the first-start window refuses); the open day is kept on the way out.
    varen::platform::TerminationSignals signals;
    QObject::connect(&signals, &varen::platform::TerminationSignals::terminationRequested, &app,
                     [] { QCoreApplication::exit(0); });
    // The display going away ends the program from inside Qt (exit() when its X11 connection
    // breaks), past the end of the event loop: what an orderly end keeps is kept then too.
    const varen::platform::AbruptExitGuard keepWhenTheDisplayGoes(
        [&app] { QMetaObject::invokeMethod(&app, "aboutToQuit", Qt::DirectConnection); });
    return app.exec();
}
