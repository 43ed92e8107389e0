// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/ownedwindow.h"

#include <QObject>

namespace varen::notetools {
class PrintCommands;
}

namespace varen::contacts {

class frmTab;

// Opens the contacts notebook, one at a time, and prints it through the print commands.
class NotebookCommand final : public QObject {
    Q_OBJECT
public:
    NotebookCommand(core::Environment& environment, core::MainWindowAccess& mainWindow, notetools::PrintCommands& printing,
                    QObject* parent = nullptr);
    ~NotebookCommand() override;

    void openNotebook();
    frmTab* notebook() const;

private:
    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    notetools::PrintCommands& printing_;
    core::OwnedWindow<frmTab> notebook_;
};

} // namespace varen::contacts
