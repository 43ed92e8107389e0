#include "exchange/commandline.h"

#include "core/datafolders.h"
#include "core/settingnames.h"
#include "core/settings.h"
#include "exchange/backupkeeper.h"
#include "exchange/icalendar.h"
#include "exchange/restorejournal.h"
#include "exchange/vcard.h"
#include "i18n/translations.h"
#include "platform/clock.h"
#include "platform/privatefolder.h"
#include "platform/registry.h"
#include "platform/singleinstance.h"
#include "platform/windowsfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <functional>
#include <map>

namespace varen::exchange {

namespace {

struct Request {
    QString option;
    bool takesFile = false;
};

const QList<Request> requests{
    {QStringLiteral("--backup"), false},      {QStringLiteral("--export-ical"), true},  {QStringLiteral("--import-ical"), true},
    {QStringLiteral("--export-vcard"), true}, {QStringLiteral("--import-vcard"), true},
};

// The language the organiser speaks on this root, for the messages.
void speakTheStoredLanguage(const platform::WindowsFolders& windows)
{
    platform::Registry registry(windows.drive + QStringLiteral("registry"));
    const core::SettingsStore settings(registry);
    if (const auto language = i18n::languageFromSetting(settings.read(core::setting::language).trimmed()))
        i18n::installLanguage(*language);
}

int backup(const core::DataPaths& paths, QTextStream& out, QTextStream& err)
{
    const platform::SystemClock clock;
    BackupKeeper keeper = BackupKeeper::forPaths(paths, clock);
    const BackupOutcome taken = keeper.snapshotBefore(SnapshotReason::Daily);
    if (!taken.ok) {
        err << QCoreApplication::translate("varen::exchange::CommandLine", "No se pudo hacer la copia de seguridad: %1")
                   .arg(taken.error)
            << Qt::endl;
        return commandFailed;
    }
    keeper.prune();
    out << QDir::toNativeSeparators(keeper.folder() + taken.fileName) << Qt::endl;
    return 0;
}

// What was left out or changed, then how many went across; the failure alone when nothing could be done.
int tell(const ExchangeReport& report, QTextStream& out, QTextStream& err)
{
    if (!report.ok) {
        err << report.error << Qt::endl;
        return commandFailed;
    }
    for (const QString& line : report.changed)
        out << QCoreApplication::translate("varen::exchange::CommandLine", "Cambiado: %1").arg(line) << Qt::endl;
    for (const QString& line : report.skipped)
        out << QCoreApplication::translate("varen::exchange::CommandLine", "Omitido: %1").arg(line) << Qt::endl;
    out << QCoreApplication::translate("varen::exchange::CommandLine", "Hecho: %1").arg(report.count) << Qt::endl;
    // What could not be written is listed above and not counted; the request did not succeed.
    return report.failedWrites > 0 ? commandFailed : 0;
}

// An import changes the data: a snapshot is taken first, and without it nothing is imported.
bool snapshotBeforeImport(const core::DataPaths& paths, QTextStream& err)
{
    const platform::SystemClock clock;
    const BackupOutcome taken = BackupKeeper::forPaths(paths, clock).snapshotBefore(SnapshotReason::Import);
    if (!taken.ok)
        err << QCoreApplication::translate("varen::exchange::CommandLine",
                                           "No se pudo hacer la copia de seguridad previa; no se importó nada: %1")
                   .arg(taken.error)
            << Qt::endl;
    return taken.ok;
}

} // namespace

bool asksForCommandLine(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1))
        for (const Request& request : requests)
            if (argument == request.option)
                return true;
    return false;
}

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const platform::WindowsFolders windows = platform::windowsFolders();
    const QStringList given = arguments.mid(1);
    const auto request = std::find_if(requests.begin(), requests.end(),
                                      [&](const Request& r) { return !given.isEmpty() && given.first() == r.option; });
    if (request == requests.end() || given.size() != (request->takesFile ? 2 : 1)) {
        err << QCoreApplication::translate(
            "varen::exchange::CommandLine",
            "Uso: varen --backup | --export-ical ARCHIVO | --import-ical ARCHIVO | --export-vcard ARCHIVO | "
            "--import-vcard ARCHIVO")
            << Qt::endl;
        return commandMisused;
    }

    platform::ensurePrivateFolder(windows.drive);
    const platform::SingleInstanceLock lock(windows.drive + QStringLiteral("varen.lock"));
    speakTheStoredLanguage(windows);
    if (!lock.acquired()) {
        err << QCoreApplication::translate("varen::exchange::CommandLine",
                                           "El calendario está abierto con estos datos (%1): ciérrelo y vuelva a intentarlo.")
                   .arg(QDir::toNativeSeparators(windows.drive))
            << Qt::endl;
        return organiserIsOpen;
    }
    // A request that cannot take the lock could meet the organiser starting meanwhile: it does nothing.
    if (!lock.held()) {
        err << QCoreApplication::translate("varen::exchange::CommandLine",
                                           "No se pudo tomar el bloqueo %1 (%2): no se ha hecho nada.")
                   .arg(QDir::toNativeSeparators(windows.drive + QStringLiteral("varen.lock")), lock.error())
            << Qt::endl;
        return commandFailed;
    }
    // A restore cut short is finished or undone before anything reads the data.
    const RestoreRecovery recovery = recoverInterruptedRestore(windows.drive);
    if (recovery.outcome != RestoreRecovery::Outcome::Nothing)
        err << recovery.message << Qt::endl;
    if (recovery.outcome == RestoreRecovery::Outcome::Failed)
        return commandFailed;
    const core::DataPaths paths = core::prepareDataFolders(windows);
    const QString& option = request->option;
    const QString file = request->takesFile ? QFileInfo(given.at(1)).absoluteFilePath() : QString();
    if (option == QStringLiteral("--backup"))
        return backup(paths, out, err);
    if (option == QStringLiteral("--export-ical"))
        return tell(exportCalendar(paths, file, QDateTime::currentDateTime()), out, err);
    if (option == QStringLiteral("--export-vcard"))
        return tell(exportContacts(paths.contactsFolder, file), out, err);
    if (option.startsWith(QStringLiteral("--import-"))) {
        if (!QFileInfo(file).isFile()) {
            err << QCoreApplication::translate("varen::exchange::CommandLine", "No existe el archivo %1")
                       .arg(QDir::toNativeSeparators(file))
                << Qt::endl;
            return commandFailed;
        }
        if (!snapshotBeforeImport(paths, err))
            return commandFailed;
    }
    if (option == QStringLiteral("--import-ical"))
        return tell(importCalendar(paths, file), out, err);
    if (option == QStringLiteral("--import-vcard"))
        return tell(importContacts(paths.contactsFolder, file), out, err);
    return commandMisused;
}

} // namespace varen::exchange
