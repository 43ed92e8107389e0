#include "core/qtdialogs.h"
#include "core/settings.h"
#include "exchange/commandline.h"
#include "shell/appicon.h"
#include "shell/startupsequence.h"
#include "platform/clock.h"
#include "platform/desktopshell.h"
#include "platform/systemprinters.h"
#include "platform/registry.h"
#include "platform/systemsound.h"
#include "platform/terminationsignals.h"
#include "platform/windowsfolders.h"

#include <QApplication>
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

    // A termination signal ends the event loop whatever window is open (an orderly quit would ask
    // the windows to close, and the first-start window refuses); the open day is kept on the way out.
    varen::platform::TerminationSignals signals;
    QObject::connect(&signals, &varen::platform::TerminationSignals::terminationRequested, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
