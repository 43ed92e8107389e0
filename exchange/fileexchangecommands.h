// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "exchange/exchangereport.h"
#include "exchange/frminforme.h"
#include "exchange/importfile.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace varen::exchange {

// Import and export of iCalendar and vCard files while the organiser is open: the File menu's
// four items, and the files opened with the organiser. The open day is stored first and read again
// afterwards, the main window's progress bar follows long work, and the report lists what the
// command line would print.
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

    void importCalendarFile();
    void exportCalendarFile();
    void importContactsFile();
    void exportContactsFile();
    // Files opened with the organiser: each imported as what its first line names, one report for
    // all; anything else is refused with a message and nothing changes.
    void importOpenedFiles(const QStringList& paths);

    frmInforme* reportWindow() const { return report_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyCaptions();
    void importFrom(const QString& path, const ImportText& input, ImportKind kind);
    // Nothing when the user was kept where they are (the open day or the notebook could not keep
    // what they hold).
    std::optional<ExchangeReport> runImport(const ImportText& input, ImportKind kind);
    void exportTo(ImportKind kind);
    void showReport(const QString& title, const QString& file, const QStringList& lines);
    QString title(ImportKind kind, bool import) const;

    core::Environment& environment_;
    core::MainWindowAccess& window_;
    Items items_;
    QPointer<frmInforme> report_;
};

} // namespace varen::exchange
