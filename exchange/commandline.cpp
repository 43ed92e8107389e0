// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/commandline.h"

#include "calendar/housekeeping.h"
#include "core/datafolders.h"
#include "core/settingnames.h"
#include "core/settings.h"
#include "exchange/backupkeeper.h"
#include "exchange/icalendar.h"
#include "exchange/importfile.h"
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
#include <QIODevice>
#include <QLocale>

#include <algorithm>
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

// The language the organiser speaks on this root, else the desktop's, for the messages.
void speakTheStoredLanguage(const platform::WindowsFolders& windows)
{
    platform::Registry registry(windows.drive + QStringLiteral("registry"));
    const core::SettingsStore settings(registry);
    i18n::installLanguage(i18n::spokenLanguage(settings.read(core::setting::language), QLocale::system()));
}

// "-" in place of a file: standard input for the imports, standard output for the exports.
bool isStandardStream(const QString& file) { return file == QStringLiteral("-"); }

// The bytes of an import from standard input; one byte beyond the largest import is enough to
// refuse it, so no more is read.
ImportText readStandardInput(QIODevice& in)
{
    const QString shown = QCoreApplication::translate("varen::exchange::CommandLine", "la entrada estándar");
    QByteArray bytes;
    while (bytes.size() <= largestImportBytes) {
        const QByteArray chunk = in.read(std::min<qint64>(1 << 20, largestImportBytes + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    return readImportBytes(bytes, shown);
}

// An export to standard output writes the document there, and its report to standard error.
ExportWriter standardOutputWriter(QTextStream& out)
{
    return [&out](const QByteArray& bytes) {
        out << QString::fromUtf8(bytes);
        out.flush();
        if (out.status() != QTextStream::Ok)
            return core::WriteOutcome{
                false, QCoreApplication::translate("varen::exchange::CommandLine", "No se pudo escribir en la salida estándar.")};
        return core::WriteOutcome{true, {}};
    };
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
    for (const QString& path : taken.skipped)
        err << QCoreApplication::translate("varen::exchange::CommandLine", "Se dejó fuera de la copia: %1").arg(path) << Qt::endl;
    out << QDir::toNativeSeparators(keeper.folder() + taken.fileName) << Qt::endl;
    return 0;
}

// What was left out or changed, then how many went across; the failure alone when nothing could be done.
int tell(const ExchangeReport& report, QTextStream& out, QTextStream& err)
{
    QTextStream& told = report.ok ? out : err;
    for (const QString& line : reportLines(report))
        told << line << Qt::endl;
    if (!report.ok)
        return commandFailed;
    // What could not be written is listed above and not counted; the request did not succeed.
    return report.failedWrites > 0 ? commandFailed : 0;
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

RequestRoot openRootForRequest(QTextStream& err, const std::function<QString()>& fromWindow)
{
    RequestRoot root;
    const platform::WindowsFolders windows = platform::windowsFolders();
    platform::ensurePrivateFolder(windows.drive);
    root.lock = std::make_unique<platform::SingleInstanceLock>(windows.drive + QStringLiteral("varen.lock"), "request");
    speakTheStoredLanguage(windows);
    if (!root.lock->acquired() && root.lock->heldBy() == "request") {
        err << QCoreApplication::translate("varen::exchange::CommandLine",
                                           "Otra petición de la línea de órdenes está usando estos datos (%1): espere a que "
                                           "termine y vuelva a intentarlo.")
                   .arg(QDir::toNativeSeparators(windows.drive))
            << Qt::endl;
        root.refusal = organiserIsOpen;
        return root;
    }
    if (!root.lock->acquired()) {
        err << QCoreApplication::translate("varen::exchange::CommandLine",
                                           "El calendario está abierto con estos datos (%1): ciérrelo y vuelva a intentarlo.")
                   .arg(QDir::toNativeSeparators(windows.drive))
            << Qt::endl;
        // The open organiser does the same from its menus.
        err << fromWindow() << Qt::endl;
        root.refusal = organiserIsOpen;
        return root;
    }
    // A request that cannot take the lock could meet the organiser starting meanwhile: it does nothing.
    if (!root.lock->held()) {
        err << QCoreApplication::translate("varen::exchange::CommandLine",
                                           "No se pudo tomar el bloqueo %1 (%2): no se ha hecho nada.")
                   .arg(QDir::toNativeSeparators(windows.drive + QStringLiteral("varen.lock")), root.lock->error())
            << Qt::endl;
        root.refusal = commandFailed;
        return root;
    }
    // A restore cut short is finished or undone before anything reads the data.
    const RestoreRecovery recovery = recoverInterruptedRestore(windows.drive);
    if (recovery.outcome != RestoreRecovery::Outcome::Nothing)
        err << recovery.message << Qt::endl;
    if (recovery.outcome == RestoreRecovery::Outcome::Failed) {
        root.refusal = commandFailed;
        return root;
    }
    root.paths = core::prepareDataFolders(windows);
    root.registryFolder = windows.drive + QStringLiteral("registry");
    return root;
}

int runCommandLine(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err)
{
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

    // Said in the data root's language, known once the root is open.
    const auto fromWindow = [&] {
        return request->option == QStringLiteral("--backup")
            ? QCoreApplication::translate("varen::exchange::CommandLine",
                                          "Con el calendario abierto: Herramientas > Configuración > Copias de Seguridad…")
            : QCoreApplication::translate("varen::exchange::CommandLine",
                                          "Con el calendario abierto: menú Archivo, Importar… o Exportar…");
    };
    const RequestRoot root = openRootForRequest(err, fromWindow);
    if (root.refusal != 0)
        return root.refusal;
    const core::DataPaths& paths = root.paths;
    const QString& option = request->option;
    const bool standard = request->takesFile && isStandardStream(given.at(1));
    const QString file = request->takesFile && !standard ? QFileInfo(given.at(1)).absoluteFilePath() : QString();
    if (option == QStringLiteral("--backup"))
        return backup(paths, out, err);
    if (option.startsWith(QStringLiteral("--export-"))) {
        const ExportWriter write = standard ? standardOutputWriter(out) : fileWriter(file);
        QTextStream& report = standard ? err : out; // the document alone goes to standard output
        if (option == QStringLiteral("--export-ical"))
            return tell(exportCalendar(paths, write, QDateTime::currentDateTime()), report, err);
        return tell(exportContacts(paths.contactsFolder, write), report, err);
    }
    // An import reads and checks its input first; the snapshot comes only before its first write,
    // so an input it refuses leaves nothing behind.
    const ImportText input = standard ? readStandardInput(in) : readImportFile(file);
    const platform::SystemClock clock;
    const BeforeImportWrites snapshot = snapshotBeforeImport(paths, clock);
    if (option == QStringLiteral("--import-ical")) {
        ExchangeReport report = importCalendar(paths, input, snapshot);
        platform::Registry registry(root.registryFolder);
        if (report.ok && calendar::agendaMaintenanceOn(core::SettingsStore(registry)))
            tellAgendaCleanup(report, QDate::currentDate());
        return tell(report, out, err);
    }
    if (option == QStringLiteral("--import-vcard"))
        return tell(importContacts(paths.contactsFolder, input, snapshot), out, err);
    return commandMisused;
}

} // namespace varen::exchange
