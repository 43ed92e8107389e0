// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace varen::utilities {

// The process viewer: the running processes by their executable's name, listed again every ten
// seconds while it is shown. A double click ends the processes of that program, and only those.
class frmMata final : public QWidget {
    Q_OBJECT
public:
    explicit frmMata(core::Environment& environment);

    void refresh();
    // Ends the processes that run the entry's program, tells what could not be ended, and lists
    // the processes again. True when at least one process ended.
    bool KillApp(const QString& name);
    void showAgain(); // the menu item while the window is hidden: a fresh list, the refresh running

    QListWidget* List1 = nullptr;    // running programs; a double click ends that program's processes
    QPushButton* Command1 = nullptr; // hidden off-window button: Esc clicks it to hide and stop
    QTimer* Timer1 = nullptr;        // lists the processes again every ten seconds

Q_SIGNALS:
    // The organiser's own entry was double-clicked: it ends by its own way out.
    void organiserEndRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void entryDoubleClicked(QListWidgetItem* item);
    void hideAndStop();

    core::Environment& environment_;
    bool ending_ = false; // the grace's waits keep events running: one ending at a time
};

} // namespace varen::utilities
