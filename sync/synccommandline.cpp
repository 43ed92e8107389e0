// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/synccommandline.h"

#include "core/settings.h"
#include "exchange/commandline.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "sync/accountsync.h"
#include "sync/passwordstore.h"
#include "sync/syncrun.h"

#include <QCoreApplication>

#include <optional>

namespace varen::sync {

namespace {

// One line of standard input: the password, never an argument or a variable anyone can read.
QString readPassword(QIODevice& in)
{
    // The read is capped at 4096, so an overlong line is cut off instead of read whole, and an
    // empty or closed input gives an empty password, which the command-line help allows for a
    // server without passwords.
    QByteArray line = in.readLine(4096);
    // Every trailing newline and carriage return is removed, so "secret\r\n" from a Windows-style
    // pipe becomes "secret"; trailing spaces stay, as part of the password.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

// Prints both accepted forms of the request and answers with the misuse status, whatever was wrong
// with the arguments.
int usage(QTextStream& err)
{
    err << QCoreApplication::translate(
        "varen::sync::SyncCommandLine",
        "Uso: varen --sync-account DIRECCIÓN USUARIO [--notes-as-events | --notes-as-journal] (la contraseña en la "
        "entrada estándar) | --sync [--confirm-deletions]")
        << Qt::endl;
    return exchange::commandMisused;
}

// Works in a fixed order: the stored account is read, the server is asked and prepared, and only
// on success are the settings written and the password offered to the secret store, so a refused
// account leaves the stored one untouched.
int storeAccount(const QUrl& server, const QString& user, const QString& password, core::SettingsStore& settings,
                 std::optional<bool> notesAsEvents, QTextStream& out, QTextStream& err)
{
    SyncAccount wanted = readSyncAccount(settings);
    // With no notes option given, the stored choice stays: for example, a stored "as events" is
    // kept when the command line says neither option.
    wanted.notesAsEvents = notesAsEvents.value_or(wanted.notesAsEvents);
    const AccountOnServer prepared = prepareAccount(DavAccount{server, user, password}, wanted);
    if (!prepared.error.isEmpty()) {
        err << QCoreApplication::translate("varen::sync::SyncCommandLine", "No se pudo usar la cuenta: %1").arg(prepared.error)
            << Qt::endl;
        return exchange::commandFailed;
    }
    for (const QString& line : prepared.made)
        out << line << Qt::endl;
    // The account written is the one prepareAccount returned, not the one asked for, so it carries
    // what the server gave, such as the calendar that is printed next.
    writeSyncAccount(settings, prepared.account);
    out << QCoreApplication::translate("varen::sync::SyncCommandLine", "Cuenta guardada: %1 en %2, calendario %3.")
               .arg(user, server.toString(), prepared.account.calendar)
        << Qt::endl;
    // An empty answer from storePassword means the secret store kept the password; either way the
    // account stays saved and the status is 0.
    if (const QString notStored = storePassword(user, server.toString(), password); notStored.isEmpty())
        out << QCoreApplication::translate("varen::sync::SyncCommandLine",
                                           "La contraseña se guardó en el almacén de secretos del escritorio.")
            << Qt::endl;
    else
        out << QCoreApplication::translate("varen::sync::SyncCommandLine",
                                           "La contraseña no se guarda (%1): --sync la leerá de la entrada estándar cada vez.")
                   .arg(notStored)
            << Qt::endl;
    return 0;
}

int runSync(const core::DataPaths& paths, core::SettingsStore& settings, QIODevice& in, bool consented, QTextStream& out,
            QTextStream& err)
{
    const SyncAccount account = readSyncAccount(settings);
    if (!account.isSet()) {
        err << QCoreApplication::translate("varen::sync::SyncCommandLine",
                                           "No hay ninguna cuenta de sincronización: guárdela antes con --sync-account.")
            << Qt::endl;
        return exchange::commandFailed;
    }
    // The password from the desktop's secret store; where none is kept there, from standard input.
    const StoredPassword stored = readStoredPassword(account.user, account.server.toString());
    // The notice is printed only when the store holds no password and gave a reason; a plain
    // absence falls back to standard input without a word.
    if (!stored.password && !stored.unavailable.isEmpty())
        err << QCoreApplication::translate("varen::sync::SyncCommandLine",
                                           "No se pudo leer la contraseña guardada (%1): se lee de la entrada estándar.")
                   .arg(stored.unavailable)
            << Qt::endl;
    const QString password = stored.password ? *stored.password : readPassword(in);
    const SyncRun run = runAccountSync(account, password, paths, platform::SystemClock().now(), consented);
    const AccountSyncOutcome& outcome = run.outcome;
    for (const QString& line : outcome.told)
        out << line << Qt::endl;
    // A failed run prints its error, and adds the hint to repeat the request with
    // --confirm-deletions only when the failure was the deletion check.
    if (!outcome.ok) {
        err << QCoreApplication::translate("varen::sync::SyncCommandLine", "No se sincronizó: %1").arg(outcome.error) << Qt::endl;
        if (outcome.needsConsent)
            err << QCoreApplication::translate("varen::sync::SyncCommandLine",
                                               "Si es lo que quiere, vuelva a pedirlo con --sync --confirm-deletions.")
                << Qt::endl;
        return exchange::commandFailed;
    }
    // Items refused or left for later still count as a sync that ran, but with status 4 instead of
    // 0, so scripts can tell a partial sync apart.
    if (outcome.notDone() > 0) {
        err << QCoreApplication::translate("varen::sync::SyncCommandLine",
                                           "Se sincronizó en parte: %1 elementos no pasaron (están en la lista de arriba).")
                   .arg(outcome.notDone())
            << Qt::endl;
        return syncDoneInPart;
    }
    return 0;
}

} // namespace

bool asksForSync(const QStringList& arguments)
{
    // Argument 0 is the program, so only the first real argument is checked; malformed requests
    // that start with either word still come here, where usage answers them.
    return arguments.size() > 1
        && (arguments.at(1) == QStringLiteral("--sync") || arguments.at(1) == QStringLiteral("--sync-account"));
}

int runSyncCommandLine(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err)
{
    const QStringList given = arguments.mid(1);
    // How day notes go, when said: as all-day events (phones show them) or as journal entries.
    const QString notesOption = given.size() == 4 ? given.at(3) : QString();
    const bool notesSaid
        = notesOption == QStringLiteral("--notes-as-events") || notesOption == QStringLiteral("--notes-as-journal");
    // Exactly two shapes are accepted for each request: --sync-account with three words, or four
    // when the last is a notes option; --sync alone, or followed only by --confirm-deletions.
    // "--sync --force" goes to usage.
    const bool account = !given.isEmpty() && given.first() == QStringLiteral("--sync-account")
        && (given.size() == 3 || (given.size() == 4 && notesSaid));
    const bool sync = !given.isEmpty() && given.first() == QStringLiteral("--sync")
        && (given.size() == 1 || (given.size() == 2 && given.at(1) == QStringLiteral("--confirm-deletions")));
    if (!account && !sync)
        return usage(err);
    // Everything said from here on is in the data root's language, known once the root is open.
    const exchange::RequestRoot root = exchange::openRootForRequest(err, [] {
        return QCoreApplication::translate("varen::sync::SyncCommandLine",
                                           "Con el calendario abierto: Herramientas > Sincronizar…");
    });
    // A nonzero refusal from opening the data root is passed on unchanged as the exit status.
    if (root.refusal != 0)
        return root.refusal;
    QUrl server;
    if (account) {
        // fromUserInput turns a bare host name into a full address; the address is checked here,
        // before any setting is opened or the password read from standard input.
        server = QUrl::fromUserInput(given.at(1));
        if (const QString unsafe = unsafeAddressReason(server); !unsafe.isEmpty()) {
            err << QCoreApplication::translate("varen::sync::SyncCommandLine", "No se pudo usar la cuenta: %1").arg(unsafe)
                << Qt::endl;
            return exchange::commandFailed;
        }
    }
    platform::Registry registry(root.registryFolder);
    core::SettingsStore settings(registry);
    if (account)
        return storeAccount(server, given.at(2), readPassword(in), settings,
                            notesSaid ? std::optional<bool>(notesOption == QStringLiteral("--notes-as-events")) : std::nullopt,
                            out, err);
    // After the shape checks above, two given words can only mean --sync --confirm-deletions, so
    // the size alone gives the consent.
    return runSync(root.paths, settings, in, given.size() == 2, out, err);
}

} // namespace varen::sync
