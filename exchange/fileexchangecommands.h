// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backgroundwork.h"
#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "exchange/exchangereport.h"
#include "exchange/frminforme.h"
#include "exchange/importfile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

class QAction;

namespace varen::exchange {

// Import and export of iCalendar and vCard files while the organiser is open: the File menu's
// four items, and the files opened with the organiser. The open day is stored first and read again
// afterwards; an import runs off the window's thread behind a progress box that can cancel it, an
// export beside the main window's progress bar; the report lists what the command line would print.
class FileExchangeCommands final : public QObject {
    Q_OBJECT
public:
    struct Items {
        QAction* importCalendar = nullptr;
        QAction* exportCalendar = nullptr;
        QAction* importContacts = nullptr;
        QAction* exportContacts = nullptr;
    };
    FileExchangeCommands(core::Environment& environment, core::MainWindowAccess& window, const Items& items, QObject* parent);
    ~FileExchangeCommands() override;

    void importCalendarFile();
    void exportCalendarFile();
    void importContactsFile();
    void exportContactsFile();
    // Files opened with the organiser: each imported as what its first line names, one report for
    // all; anything else is refused with a message and nothing changes.
    void importOpenedFiles(const QStringList& paths);

    frmInforme* reportWindow() const { return report_; }
    QProgressDialog* importProgress() const { return progress_; } // while an import runs

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyCaptions();
    struct PendingImport {
        QString path;
        ImportText input;
        ImportKind kind;
    };
    // The files of one command, imported one after another; one report for them all.
    struct ImportRun {
        QList<PendingImport> queue;
        bool severalFiles = false;
        QString lastTitle;
        QStringList files;
        QStringList lines;
    };
    void importFrom(const QString& path, const ImportText& input, ImportKind kind);
    void startImports(QList<PendingImport> pending, bool severalFiles);
    void importNext();
    void importDone(const QString& path, ImportKind kind, ExchangeReport report);
    void showImportProgress(const QString& caption);
    void exportTo(ImportKind kind);
    void showReport(const QString& title, const QString& file, const QStringList& lines);
    QString title(ImportKind kind, bool import) const;

    core::Environment& environment_;
    core::MainWindowAccess& window_;
    Items items_;
    QPointer<frmInforme> report_;
    QPointer<QProgressDialog> progress_;
    std::optional<ImportRun> run_;
    std::shared_ptr<std::atomic_bool> cancelled_ = std::make_shared<std::atomic_bool>(false);
    core::BackgroundWork work_{QStringLiteral("varen-import")}; // last: ends first, waiting for an import
};

} // namespace varen::exchange
