#include "core/qtdialogs.h"
#include "core/settings.h"
#include "exchange/commandline.h"
#include "platform/clock.h"
#include "platform/desktopshell.h"
#include "platform/registry.h"
#include "platform/systemprinters.h"
#include "platform/systemsound.h"
#include "platform/terminationsignals.h"
#include "platform/windowsfolders.h"
#include "shell/appicon.h"
#include "shell/firstpaint.h"
#include "shell/frmcalendario.h"
#include "shell/frmwelcome.h"
#include "shell/startupsequence.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Requests of scripts run without a window, so without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (varen::exchange::asksForCommandLine(arguments)) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return varen::exchange::runCommandLine(QCoreApplication::arguments(), out, err);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varen"));
    QApplication::setWindowIcon(varen::shell::applicationIcon());

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Varen's Calendar, a personal organiser built round a month calendar."));
    options.addHelpOption();
    const QCommandLineOption quitWhenShown(
        QStringLiteral("quit-when-shown"),
        QStringLiteral("Quit as soon as the first window (the main window, or the language choice at the very first "
                       "start) has been shown and painted, after writing the line \"shown\" to standard output. "
                       "For measuring the start-up time."));
    options.addOption(quitWhenShown);
    options.process(app);

    varen::platform::SystemClock clock;
    varen::platform::SystemSound sound;
    varen::platform::DesktopShell shell;
    varen::platform::SystemPrinters printers;
    varen::core::QtDialogs dialogs(QStringLiteral("Varen's Calendar"));
    varen::platform::Registry registry(varen::platform::windowsFolders().drive + QStringLiteral("registry"));
    varen::core::SettingsStore settings(registry);

    varen::shell::StartupSequence startup(clock, dialogs, sound, shell, printers, settings);
    if (!startup.startupInitialize())
        return 0;
    startup.startupLoad();
    if (options.isSet(quitWhenShown)) {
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
    return app.exec();
}
