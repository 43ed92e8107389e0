// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/ownedwindow.h"

#include <QList>
#include <QObject>

#include <vector>

namespace varen::utilities {

class FrmPost;
class frmMata;
class frmMemoria;

// The main window's commands of the desktop tools: post-its, the memory window and the process
// viewer.
class UtilityCommands final : public QObject {
    Q_OBJECT
public:
    explicit UtilityCommands(core::Environment& environment, QObject* parent = nullptr);
    ~UtilityCommands() override;

    FrmPost* newPostIt();     // mnuPost, and each post-it's mnuNueva
    void openMemoryWindow();  // mnuMemoria
    void openProcessViewer(); // mnuMata

    QList<FrmPost*> postIts() const;
    frmMemoria* memoryWindow() const;
    frmMata* processViewer() const;

Q_SIGNALS:
    // The organiser's own entry was double-clicked in the process viewer.
    void organiserEndRequested();

private:
    core::Environment& environment_;
    std::vector<core::OwnedWindow<FrmPost>> postIts_;
    core::OwnedWindow<frmMemoria> memory_;
    core::OwnedWindow<frmMata> processes_;
};

} // namespace varen::utilities
