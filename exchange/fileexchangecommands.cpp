// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/fileexchangecommands.h"

#include "calendar/housekeeping.h"
#include "core/formregistry.h"
#include "core/settings.h"
#include "core/titlebar.h"
#include "core/waitcursor.h"
#include "exchange/backupkeeper.h"
#include "exchange/icalendar.h"
#include "exchange/vcard.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace varen::exchange {

namespace {

// The main window's progress bar for the time of an import or export, hidden again however it ends.
class ProgressShown {
public:
    // A null bar is allowed. The callback and the destructor then do nothing, so an export can run
    // without a progress bar.
    explicit ProgressShown(QProgressBar* bar) : bar_(bar) {}
    ~ProgressShown()
    {
        if (bar_)
            bar_->hide();
    }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

    // The callback captures this, so it may only be called while the ProgressShown lives. In
    // exportTo it lives only inside the block around the export call.
    ExchangeProgress callback()
    {
        return [this](int done, int total) {
            if (!bar_)
                return;
            // The range is never empty: a total of 0 gives 0..1. Done is clamped to the maximum,
            // so done 7 of total 5 shows a full bar at 5.
            bar_->setRange(0, std::max(total, 1));
            bar_->setValue(std::min(done, bar_->maximum()));
            if (!bar_->isVisible()) {
                bar_->show();
                bar_->repaint(); // the work holds the event loop: the bar is drawn at once
            }
        };
    }

private:
    QProgressBar* bar_;
};

// The notebook writes a page from the copy it read: it is closed (keeping what it holds) before
// contacts are added under it. False when it refused to close; it told why.
bool notebookClosed()
{
    // A notebook that is not shown counts as closed.
    QWidget* notebook = core::shownForm(QStringLiteral("frmTab"));
    return !notebook || notebook->close();
}

QString filterOf(ImportKind kind)
{
    // Any kind other than Calendar gets the vCard filter.
    return kind == ImportKind::Calendar ? QStringLiteral("iCalendar (*.ics)|*.ics") : QStringLiteral("vCard (*.vcf)|*.vcf");
}

} // namespace

FileExchangeCommands::FileExchangeCommands(core::Environment& environment, core::MainWindowAccess& window, const Items& items,
                                           QObject* parent)
    : QObject(parent), environment_(environment), window_(window), items_(items)
{
    applyCaptions();
    // Installing a language sends the main window a language change: the captions follow.
    window_.mainWindow()->installEventFilter(this);
    // Each item is connected to its command through a member-function pointer. A null item in
    // Items stays unconnected, so a window may give only some of the four.
    const std::pair<QAction*, void (FileExchangeCommands::*)()> commands[] = {
        {items_.importCalendar, &FileExchangeCommands::importCalendarFile},
        {items_.exportCalendar, &FileExchangeCommands::exportCalendarFile},
        {items_.importContacts, &FileExchangeCommands::importContactsFile},
        {items_.exportContacts, &FileExchangeCommands::exportContactsFile},
    };
    for (const auto& [item, command] : commands)
        if (item)
            connect(item, &QAction::triggered, this, command);
}

bool FileExchangeCommands::eventFilter(QObject* watched, QEvent* event)
{
    // The event is always passed on, never consumed here.
    if (event->type() == QEvent::LanguageChange)
        applyCaptions();
    return QObject::eventFilter(watched, event);
}

QString FileExchangeCommands::title(ImportKind kind, bool import) const
{
    if (kind == ImportKind::Calendar)
        return import ? tr("Importar Calendario (iCalendar)") : tr("Exportar Calendario (iCalendar)");
    return import ? tr("Importar Contactos (vCard)") : tr("Exportar Contactos (vCard)");
}

// Null items are skipped as in the constructor. The ellipsis is added here, not in title(), so
// dialog and report titles have none.
void FileExchangeCommands::applyCaptions()
{
    const std::pair<QAction*, QString> captions[] = {
        {items_.importCalendar, title(ImportKind::Calendar, true)},
        {items_.exportCalendar, title(ImportKind::Calendar, false)},
        {items_.importContacts, title(ImportKind::Contacts, true)},
        {items_.exportContacts, title(ImportKind::Contacts, false)},
    };
    for (const auto& [item, caption] : captions)
        if (item)
            item->setText(caption + QStringLiteral("…"));
}

void FileExchangeCommands::importCalendarFile()
{
    // A cancelled dialog gives no file and nothing happens. Otherwise the reading is passed on as
    // it is, so a failed read reaches the import's own report.
    if (const auto file
        = environment_.dialogs.openFile(window_.mainWindow(), title(ImportKind::Calendar, true), filterOf(ImportKind::Calendar)))
        importFrom(*file, readImportFile(*file), ImportKind::Calendar);
}

void FileExchangeCommands::importContactsFile()
{
    if (const auto file
        = environment_.dialogs.openFile(window_.mainWindow(), title(ImportKind::Contacts, true), filterOf(ImportKind::Contacts)))
        importFrom(*file, readImportFile(*file), ImportKind::Contacts);
}

void FileExchangeCommands::exportCalendarFile() { exportTo(ImportKind::Calendar); }

void FileExchangeCommands::exportContactsFile() { exportTo(ImportKind::Contacts); }

void FileExchangeCommands::importOpenedFiles(const QStringList& paths)
{
    window_.restoreWindow();
    QList<PendingImport> pending;
    for (const QString& path : paths) {
        ImportText input = readImportFile(path);
        // A file that cannot be read, or whose kind cannot be told, gets its own message and is
        // dropped while the rest go on. severalFiles still counts every path given, so names head
        // the report lines even when only one file remains.
        const std::optional<ImportKind> kind = input.ok ? importKindOf(input) : std::nullopt;
        if (!kind) {
            const QString why = input.ok ? tr("%1 no es un calendario (iCalendar) ni una libreta de contactos (vCard).")
                                               .arg(QDir::toNativeSeparators(path))
                                         : input.error;
            environment_.dialogs.message(window_.mainWindow(), why + QStringLiteral("\r\n\r\n") + tr("No se ha importado nada."),
                                         {}, core::MessageButtons::Ok, core::MessageIcon::Exclamation);
            continue;
        }
        pending.append({path, std::move(input), *kind});
    }
    startImports(std::move(pending), paths.size() > 1);
}

void FileExchangeCommands::importFrom(const QString& path, const ImportText& input, ImportKind kind)
{
    // A single menu import has no name heading its lines, unless it joins a run already going.
    startImports({{path, input, kind}}, false);
}

void FileExchangeCommands::startImports(QList<PendingImport> pending, bool severalFiles)
{
    if (pending.isEmpty())
        return;
    if (run_) { // files handed over while an import runs wait their turn
        run_->severalFiles = true;
        run_->queue.append(std::move(pending));
        return;
    }
    // From here until importNext finds the queue empty, run_ holds a value. importNext and
    // importDone use it unchecked, so they may only be called during a run.
    run_.emplace();
    run_->queue = std::move(pending);
    run_->severalFiles = severalFiles;
    importNext();
}

void FileExchangeCommands::importNext()
{
    if (run_->queue.isEmpty()) {
        // The run is taken out of run_ before the report is shown, so an import started from then
        // on begins a new run. A run in which no file got as far as importing shows no report.
        const ImportRun finished = *std::exchange(run_, std::nullopt);
        if (!finished.files.isEmpty())
            showReport(finished.lastTitle, finished.files.join(QStringLiteral(", ")), finished.lines);
        return;
    }
    PendingImport next = run_->queue.takeFirst();
    // What is on screen is stored first: the import may add to the open day, which is then shown
    // as the files hold it. A day that cannot be stored keeps the user where they are, and the
    // files still waiting are not imported.
    if (!window_.keepOpenDay() || (next.kind == ImportKind::Contacts && !notebookClosed())) {
        // Emptying the queue and calling importNext again ends the run through the empty branch.
        // Files already imported in this run still get their report.
        run_->queue.clear();
        importNext();
        return;
    }
    showImportProgress(title(next.kind, true));
    // The flag is held through its own shared pointer, so the worker can still read it after this
    // object is gone. The destructor sets it.
    const auto cancelled = cancelled_;
    // Runs on the worker thread: it only works out a percent and posts the update to this object's
    // thread. Starting at -1 makes the first call post. Repeated percents post nothing: with total
    // 400, done 1 to 3 all give 0 and post once. The qint64 keeps done*100 from overflowing.
    const ExchangeProgress progress = [this, shown = std::make_shared<int>(-1)](int done, int total) {
        const int percent = total > 0 ? int(qint64(done) * 100 / total) : 0;
        if (std::exchange(*shown, percent) == percent)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, percent] {
                if (progress_)
                    progress_->setValue(percent);
            },
            Qt::QueuedConnection);
    };
    // Everything the worker needs is copied, so the lambda holds no member of this object. Only
    // the calendar import is handed the cancel check; a contacts import runs to its end.
    const core::DataPaths paths = environment_.paths;
    const BeforeImportWrites snapshot = snapshotBeforeImport(paths, environment_.clock);
    const QDateTime now = environment_.clock.now();
    const ImportKind kind = next.kind;
    const QString path = next.path;
    work_.run(
        this,
        [paths, input = std::move(next.input), kind, snapshot, progress, now, cancelled] {
            return kind == ImportKind::Calendar ? importCalendar(paths, input, snapshot, progress, now, SlotTaken::Join,
                                                                 [cancelled] { return cancelled->load(); })
                                                : importContacts(paths.contactsFolder, input, snapshot, progress);
        },
        [this, kind, path](ExchangeReport report) { importDone(path, kind, std::move(report)); });
}

void FileExchangeCommands::importDone(const QString& path, ImportKind kind, ExchangeReport report)
{
    // deleteLater clears progress_ through QPointer once the box is gone.
    if (progress_)
        progress_->deleteLater();
    // The note about past agenda days is added only to a calendar import that succeeded, and only
    // when agenda maintenance is on.
    if (report.ok && kind == ImportKind::Calendar && calendar::agendaMaintenanceOn(environment_.settings))
        tellAgendaCleanup(report, environment_.clock.today());
    // The data is read again only on success. A refused or cancelled import returns before its
    // writes, so the screen stays as it was.
    if (report.ok)
        window_.readDataAgain();
    run_->lastTitle = title(kind, true);
    run_->files << QDir::toNativeSeparators(path);
    // With several files, each file's lines follow a heading such as "C:\a.ics:".
    if (run_->severalFiles) // each file's lines under its name
        run_->lines << QDir::toNativeSeparators(path) + u':';
    run_->lines << reportLines(report);
    importNext();
}

void FileExchangeCommands::showImportProgress(const QString& caption)
{
    // The flag is reset for each file of a run. Cancel therefore stops only the file in progress,
    // and the files still queued are imported.
    cancelled_->store(false);
    // Modal to the whole program: nothing can be typed into the data the import is writing,
    // while the windows still repaint.
    progress_ = new QProgressDialog(tr("Importando…"), tr("Cancelar"), 0, 100, window_.mainWindow());
    progress_->setWindowTitle(caption);
    progress_->setMinimumWidth(core::titleBarWidth(caption)); // the whole title shows
    progress_->setWindowModality(Qt::ApplicationModal);
    // Shown at once, and kept open at 100 by the two calls below until importDone deletes it.
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setValue(0);
    progress_->show();
    const auto cancelled = cancelled_;
    // Cancel only sets the flag. The calendar import checks it before each batch, so the box stays
    // open until importDone.
    connect(progress_, &QProgressDialog::canceled, this, [this, cancelled] {
        cancelled->store(true);
        if (progress_)
            progress_->setLabelText(tr("Cancelando…"));
    });
}

FileExchangeCommands::~FileExchangeCommands()
{
    cancelled_->store(true); // an import still running stops before it writes, and is waited for
}

void FileExchangeCommands::exportTo(ImportKind kind)
{
    // The suggested file is named by kind, in the home folder.
    const QString suggested
        = QDir::homePath() + u'/' + (kind == ImportKind::Calendar ? QStringLiteral("varen.ics") : QStringLiteral("varen.vcf"));
    const auto file = environment_.dialogs.saveFile(window_.mainWindow(), title(kind, false), filterOf(kind), suggested);
    if (!file)
        return;
    // The export takes what the files hold: what is on screen goes there first.
    if (!window_.keepOpenDay())
        return;
    ExchangeReport report;
    {
        // The block ends before the report: the wait cursor goes and the bar is hidden before the
        // report window appears.
        const core::WaitCursor hourglass;
        ProgressShown progress(window_.progressBar());
        report = kind == ImportKind::Calendar
            ? exportCalendar(environment_.paths, fileWriter(*file), environment_.clock.now(), progress.callback())
            : exportContacts(environment_.paths.contactsFolder, fileWriter(*file), progress.callback());
    }
    // An export always reports one file, so its lines have no name heading.
    showReport(title(kind, false), QDir::toNativeSeparators(*file), reportLines(report));
}

void FileExchangeCommands::showReport(const QString& title, const QString& file, const QStringList& lines)
{
    // One report window is reused while it lives. Closing it deletes it and clears report_, so the
    // next report builds a new one.
    if (!report_) {
        report_ = new frmInforme(window_.mainWindow());
        report_->setAttribute(Qt::WA_DeleteOnClose);
    }
    report_->showReport(title, file, lines);
    core::bringToFront(report_);
}

} // namespace varen::exchange
