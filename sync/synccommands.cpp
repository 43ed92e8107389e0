// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/synccommands.h"

#include "core/formregistry.h"
#include "sync/frmsincronizar.h"
#include "sync/passwordstore.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace varen::sync {

namespace {

constexpr int minuteMilliseconds = 60 * 1000;
// A sync due by the clock waits while the user has pressed a key or clicked within this time.
constexpr qint64 quietBeforeSync = minuteMilliseconds;

// How many items the sync would have deleted, in the collection that stopped to ask.
int deletionsAsked(const AccountSyncOutcome& outcome)
{
    // Only one collection's count is reported: the contacts' when they stopped to ask, else the
    // calendar's; for example, contacts asking with 12 deletions give 12 even if the calendar
    // counted 3.
    return outcome.contacts.needsConsent ? outcome.contacts.deletions : outcome.calendar.deletions;
}

bool isUserInput(QEvent::Type type)
{
    // Only presses and the wheel count as work; releases and bare mouse movement do not postpone a
    // sync due by the clock.
    return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::Wheel;
}

} // namespace

SyncCommands::SyncCommands(core::Environment& environment, core::MainWindowAccess& window, QAction* syncItem, QObject* parent)
    : QObject(parent), environment_(environment), window_(window), syncItem_(syncItem), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("tmrSincronizar"));
    // Single-shot because each firing re-arms it through schedule, which reads the interval from
    // the settings again, so a changed interval takes effect at the next firing.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &SyncCommands::periodicSync);
    applyCaption();
    // Installing a language sends the main window a language change: the item's caption follows.
    window_.mainWindow()->installEventFilter(this);
    // The user's keys and clicks anywhere in the organiser, for the sync due by the clock.
    qApp->installEventFilter(this);
    if (syncItem_)
        connect(syncItem_, &QAction::triggered, this, &SyncCommands::openSyncWindow);
    // The first sync due by the clock is armed at once when a stored account asks for one.
    schedule();
}

SyncCommands::~SyncCommands() = default;

bool SyncCommands::eventFilter(QObject* watched, QEvent* event)
{
    // The application-wide filter also sees events for objects that are not widgets; only widget
    // input is stamped. The filter never consumes an event: it always passes it on.
    if (isUserInput(event->type()) && watched->isWidgetType())
        lastInput_ = environment_.clock.tickCount();
    else if (event->type() == QEvent::LanguageChange && watched == window_.mainWindow())
        applyCaption();
    return QObject::eventFilter(watched, event);
}

void SyncCommands::applyCaption()
{
    if (syncItem_)
        syncItem_->setText(tr("Sincronizar…"));
}

// An interval of zero minutes, or no stored account, turns the clock off. A postponed sync waits
// one minute; otherwise, for example, 30 minutes arms 30 × 60000 = 1800000 ms.
void SyncCommands::schedule(bool postponed)
{
    const SyncAccount account = readSyncAccount(environment_.settings);
    if (!account.isSet() || account.everyMinutes == 0)
        timer_->stop();
    else
        timer_->start(postponed ? minuteMilliseconds : account.everyMinutes * minuteMilliseconds);
}

void SyncCommands::openSyncWindow()
{
    // The form is made once; form_ is a guarded pointer, so it becomes null if the form is
    // destroyed and is made again on the next opening.
    if (!form_) {
        form_ = new frmSincronizar(window_.mainWindow());
        // Closed, it is kept for its next opening in this run, with what was typed in it.
        connect(form_, &frmSincronizar::testRequested, this, &SyncCommands::testConnection);
        connect(form_, &frmSincronizar::saveRequested, this, [this] { saveAccount(false); });
        connect(form_, &frmSincronizar::syncRequested, this, &SyncCommands::syncFromWindow);
        const SyncAccount account = readSyncAccount(environment_.settings);
        form_->showAccount(account);
        form_->showBusy(busy());
        form_->showStatus(lastStatus_);
        form_->showTold(lastTold_);
        // A password already given for this user and server is shown at once; otherwise the secret
        // store is read in the background, though not while other work runs.
        if (const std::optional<QString> known = passwordFor(account))
            form_->showPassword(*known);
        else if (account.isSet() && !busy())
            readPasswordForWindow(account);
        placeBesideMainWindow();
    }
    core::bringToFront(form_);
}

void SyncCommands::placeBesideMainWindow()
{
    // Beside the main window where the screen has room, so that its status bar stays in sight
    // while a sync runs; else where the window manager puts it.
    const QWidget* main = window_.mainWindow();
    const QScreen* screen = main->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect beside = main->frameGeometry();
    const int width = form_->frameGeometry().width();
    // For example, a main window whose right edge is at 999, a form 400 wide and a screen ending
    // at 1919: 999 + 1 + 400 = 1400 fits, so the form goes to x 1000 at the same top.
    if (beside.right() + 1 + width <= room.right())
        form_->move(beside.right() + 1, beside.top());
    else if (beside.left() - width >= room.left())
        form_->move(beside.left() - width, beside.top());
}

void SyncCommands::readPasswordForWindow(const SyncAccount& account)
{
    // Setting this makes busy() true, so fieldsToUse and periodicSync hold off until the store
    // answers.
    waitingForStore_ = true;
    showBusy(true);
    say(tr("Leyendo la contraseña guardada…"));
    readStoredPasswordLater(account.user, account.server.toString(), this, [this, account](const StoredPassword& stored) {
        waitingForStore_ = false;
        showBusy(false);
        if (stored.password) {
            remember(account, *stored.password);
            // The stored password fills the field only if the user has not typed one in the
            // meantime.
            if (form_ && form_->password().isEmpty())
                form_->showPassword(*stored.password);
            // Puts back the status the form had before "reading the password" was shown.
            say(lastStatus_);
        } else if (stored.unavailable.isEmpty()) {
            say(tr("No hay ninguna contraseña guardada para esta cuenta: escríbala."));
        } else {
            say(tr("La contraseña guardada no se pudo leer (%1): escríbala; se recuerda hasta que se cierre el organizador.")
                    .arg(stored.unavailable));
        }
    });
}

QString SyncCommands::problemWith(const SyncAccount& account) const
{
    if (account.server.isEmpty())
        return tr("Escriba la dirección del servidor.");
    if (const QString unsafe = unsafeAddressReason(account.server); !unsafe.isEmpty())
        return tr("No se puede usar esa dirección: %1").arg(unsafe);
    return {};
}

std::optional<SyncAccount> SyncCommands::fieldsToUse()
{
    // No fields are taken while work or a secret-store read is under way, so at most one request
    // to the server runs at a time.
    if (!form_ || busy())
        return std::nullopt;
    const SyncAccount fields = form_->account();
    if (const QString problem = problemWith(fields); !problem.isEmpty()) {
        say(problem);
        return std::nullopt;
    }
    return fields;
}

// Matches the remembered password on both user and server address; a change to either gives none,
// so it is never sent elsewhere.
std::optional<QString> SyncCommands::passwordFor(const SyncAccount& account) const
{
    // A password goes only to the server and user it was given for.
    if (password_ && password_->user == account.user && password_->server == account.server.toString())
        return password_->password;
    return std::nullopt;
}

void SyncCommands::remember(const SyncAccount& account, const QString& password)
{
    password_ = KnownPassword{account.user, account.server.toString(), password};
}

void SyncCommands::showBusy(bool busy)
{
    if (form_)
        form_->showBusy(busy);
}

void SyncCommands::say(const QString& text)
{
    if (form_)
        form_->showStatus(text);
}

void SyncCommands::testConnection()
{
    // The login is copied into both lambdas: the test runs on the work thread, and its answer
    // comes back on this object, where the password is remembered only when the connection
    // succeeded.
    const std::optional<SyncAccount> given = fieldsToUse();
    if (!given)
        return;
    const SyncAccount& fields = *given;
    const DavAccount login{fields.server, fields.user, form_->password()};
    showBusy(true);
    say(tr("Probando la conexión…"));
    work_.run(
        this, [login] { return sync::testConnection(login); },
        [this, fields, login](const ConnectionTest& tested) {
            showBusy(false);
            if (!tested.error.isEmpty()) {
                say(tr("No se pudo conectar: %1").arg(tested.error));
                return;
            }
            remember(fields, login.password);
            QString said = tr("Conexión correcta: %1 calendarios y %2 libretas de direcciones.")
                               .arg(tested.calendars.size())
                               .arg(tested.addressbooks.size());
            // With no calendar on the server, the user is told that saving makes one, as
            // prepareAccount does.
            if (tested.calendars.isEmpty())
                said += u' ' + tr("Al guardar la cuenta se crea un calendario en el servidor.");
            say(said);
            if (form_)
                form_->showCollections(tested.calendars, tested.addressbooks);
        });
}

// Runs in order: the server is prepared, the settings written, the timer re-armed with the new
// interval, and last the password offered to the secret store; the window stays busy until that
// store answers.
void SyncCommands::saveAccount(bool thenSync)
{
    const std::optional<SyncAccount> given = fieldsToUse();
    if (!given)
        return;
    const SyncAccount& fields = *given;
    const DavAccount login{fields.server, fields.user, form_->password()};
    showBusy(true);
    say(tr("Guardando la cuenta…"));
    work_.run(
        this, [login, fields] { return prepareAccount(login, fields); },
        [this, login, thenSync](const AccountOnServer& prepared) {
            if (!prepared.error.isEmpty()) {
                showBusy(false);
                say(tr("No se guardó la cuenta: %1").arg(prepared.error));
                return;
            }
            writeSyncAccount(environment_.settings, prepared.account);
            remember(prepared.account, login.password);
            schedule();
            if (form_) {
                form_->showAccount(prepared.account);
                form_->showTold(prepared.made);
            }
            // The password goes to the desktop's secret store; where there is none, it is kept in
            // memory only, for this run.
            waitingForStore_ = true;
            storePasswordLater(login.user, login.server.toString(), login.password, this,
                               [this, account = prepared.account, password = login.password, thenSync,
                                made = prepared.made](const QString& notStored) mutable {
                                   waitingForStore_ = false;
                                   showBusy(false);
                                   lastStatus_ = notStored.isEmpty()
                                       ? tr("Cuenta guardada. La contraseña se guardó en el almacén de secretos del escritorio.")
                                       : tr("Cuenta guardada. La contraseña no se pudo guardar en el almacén de secretos (%1): "
                                            "se recuerda solo hasta que se cierre el organizador.")
                                             .arg(notStored);
                                   say(lastStatus_);
                                   // The callback is mutable because << appends the status to its
                                   // own copy of made, which becomes the lines shown above what
                                   // the sync tells.
                                   if (thenSync)
                                       startSync(account, password, Origin::Window, false, made << lastStatus_);
                               });
        });
}

void SyncCommands::syncFromWindow()
{
    const std::optional<SyncAccount> given = fieldsToUse();
    if (!given)
        return;
    const SyncAccount& fields = *given;
    // What the fields hold is kept first where it is not the stored account.
    const SyncAccount stored = readSyncAccount(environment_.settings);
    // An empty calendar or address-book field is not a change, so the stored choice stands; any
    // difference in server, user, interval or notes choice saves the account first, then syncs.
    const bool changed = !stored.isSet() || stored.server != fields.server || stored.user != fields.user
        || stored.everyMinutes != fields.everyMinutes || stored.notesAsEvents != fields.notesAsEvents
        || (!fields.calendar.isEmpty() && fields.calendar != stored.calendar)
        || (!fields.addressbook.isEmpty() && fields.addressbook != stored.addressbook);
    if (changed)
        saveAccount(true);
    else
        startSync(stored, form_->password(), Origin::Window, false);
}

void SyncCommands::holdOtherWindows()
{
    // Only windows that are visible and enabled are held, so a window disabled for another reason
    // is not enabled again when the sync ends; the main window is held by holdEditing instead.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isEnabled() && window != form_ && window != window_.mainWindow()) {
            window->setEnabled(false);
            heldWindows_ << window;
        }
}

void SyncCommands::releaseOtherWindows()
{
    // A held window closed and deleted during the sync has a null pointer here and is skipped.
    for (const QPointer<QWidget>& window : std::as_const(heldWindows_))
        if (window)
            window->setEnabled(true);
    heldWindows_.clear();
}

void SyncCommands::startSync(const SyncAccount& account, const QString& password, Origin origin, bool deletionsConsented,
                             const QStringList& saidBefore)
{
    // A second request while a sync runs is dropped without a word.
    if (work_.busy())
        return;
    // The notebook writes a page from the copy it read, so it is not left open over a sync that
    // may change the contacts.
    if (QWidget* notebook = core::shownForm(QStringLiteral("frmTab"))) {
        // A sync due by the clock never closes the notebook: it tries again a minute later.
        if (origin == Origin::Clock) { // it waits until the user has closed the notebook
            schedule(true);
            return;
        }
        if (!notebook->close()) { // it keeps a contact that could not be stored, and said so
            lastStatus_ = tr("No se sincronizó: la libreta de contactos sigue abierta.");
            say(lastStatus_);
            return;
        }
    }
    // The open day is stored and held; a day that cannot be stored keeps the user where they are.
    if (!window_.holdEditing(tr("Sincronizando… (no se puede editar)"))) {
        lastStatus_ = tr("No se sincronizó: el día abierto no se pudo guardar.");
        say(lastStatus_);
        if (origin == Origin::Clock)
            window_.showStatusMessage(lastStatus_);
        return;
    }
    holdOtherWindows();
    showBusy(true);
    say(tr("Sincronizando…"));
    if (form_)
        form_->showTold({});
    // The paths and the time are copied here, on this thread, and go to the work thread by value.
    const core::DataPaths paths = environment_.paths;
    const QDateTime now = environment_.clock.now();
    // Called on the sync's thread: the window's bar is moved on its own.
    const auto progress = [this](int done, int total) {
        // The queued call runs the bar update on this object's thread, and the guarded form_ is
        // checked there in case the window was destroyed meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, done, total] {
                if (form_)
                    form_->showProgress(done, total);
            },
            Qt::QueuedConnection);
    };
    work_.run(
        this, [=] { return runAccountSync(account, password, paths, now, deletionsConsented, progress); },
        [this, account, password, origin, saidBefore](const SyncRun& run) {
            syncEnded(account, password, origin, run, saidBefore);
        });
}

void SyncCommands::syncEnded(const SyncAccount& account, const QString& password, Origin origin, const SyncRun& run,
                             const QStringList& saidBefore)
{
    // Every window is released before anything else, whatever the outcome, and the data is read
    // again only when the sync changed something here.
    releaseOtherWindows();
    window_.releaseEditing();
    showBusy(false);
    if (run.changedHere)
        window_.readDataAgain();
    const AccountSyncOutcome& outcome = run.outcome;
    // The lines from saving the account stay above what the sync told, also for a window opened
    // later.
    lastTold_ = saidBefore + outcome.told;
    if (form_)
        form_->showTold(lastTold_);
    const bool windowShown = form_ && form_->isVisible();
    if (outcome.ok) {
        remember(account, password);
        lastStatus_ = outcome.notDone() > 0
            ? tr("Sincronización terminada en parte: %1 elementos no pasaron (están en la lista).").arg(outcome.notDone())
            : tr("Sincronización terminada.");
        if (form_)
            form_->showProgress(1, 1);
    } else if (outcome.needsConsent && origin == Origin::Window) {
        const int deletions = deletionsAsked(outcome);
        // The question goes over the sync window when it is shown, else over the main window.
        QWidget* parent = windowShown ? static_cast<QWidget*>(form_) : window_.mainWindow();
        if (environment_.dialogs.message(parent,
                                         tr("La sincronización borraría %1 elementos, aquí o en el servidor.").arg(deletions)
                                             + QStringLiteral("\r\n\r\n") + tr("¿Seguir y borrarlos?"),
                                         tr("Sincronizar"), core::MessageButtons::YesNo, core::MessageIcon::Question)
            == core::MessageAnswer::Yes) {
            startSync(account, password, origin, true, saidBefore);
            return;
        }
        lastStatus_ = tr("No se sincronizó: no se ha borrado nada.");
    } else if (outcome.needsConsent) {
        lastStatus_
            = tr("La sincronización automática borraría %1 elementos: confírmelo en Sincronizar…").arg(deletionsAsked(outcome));
        window_.showStatusMessage(lastStatus_);
    } else {
        lastStatus_ = tr("No se sincronizó: %1").arg(outcome.error);
        // A failure also goes to the status bar when the clock started the sync or the window is
        // not shown to say it.
        if (origin == Origin::Clock || !windowShown)
            window_.showStatusMessage(tr("Sincronización fallida: %1").arg(outcome.error));
    }
    say(lastStatus_);
}

void SyncCommands::periodicSync()
{
    const SyncAccount account = readSyncAccount(environment_.settings);
    // The settings are read again at each firing, so an account removed or set to zero minutes
    // since the last arming stops the clock here.
    if (!account.isSet() || account.everyMinutes == 0) {
        timer_->stop();
        return;
    }
    if (const QString unsafe = unsafeAddressReason(account.server); !unsafe.isEmpty()) {
        lastStatus_ = tr("Sincronización automática: %1").arg(unsafe);
        window_.showStatusMessage(lastStatus_);
        // An address found unsafe is reported and tried again after the full interval.
        schedule();
        return;
    }
    // For example, a last input 30000 ticks ago is under 60000, so the user is at work and the
    // sync waits; with no input yet, it never waits for that reason.
    const bool userAtWork = lastInput_ && environment_.clock.tickCount() - *lastInput_ < quietBeforeSync;
    // The next firing is armed before this one runs, so the clock keeps going whatever this sync
    // does; it is one minute when this one waits, the full interval otherwise.
    schedule(busy() || userAtWork); // the next one; a minute from now when this one waits
    if (busy() || userAtWork)
        return;
    if (const std::optional<QString> known = passwordFor(account)) {
        startSync(account, *known, Origin::Clock, false);
        return;
    }
    // The store is read in the background; when it keeps no password, the clock's sync is skipped
    // and the status bar says why.
    waitingForStore_ = true;
    showBusy(true);
    readStoredPasswordLater(account.user, account.server.toString(), this, [this, account](const StoredPassword& stored) {
        waitingForStore_ = false;
        showBusy(false);
        if (!stored.password) {
            lastStatus_ = stored.unavailable.isEmpty()
                ? tr("Sincronización automática: falta la contraseña; escríbala en Sincronizar…")
                : tr("Sincronización automática: la contraseña guardada no se pudo leer (%1)").arg(stored.unavailable);
            say(lastStatus_);
            window_.showStatusMessage(lastStatus_);
            return;
        }
        remember(account, *stored.password);
        startSync(account, *stored.password, Origin::Clock, false);
    });
}

} // namespace varen::sync
