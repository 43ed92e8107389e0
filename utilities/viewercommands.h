// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/ownedwindow.h"

#include <QObject>

#include <functional>

namespace varen::utilities {

class frmCache;
class frmVisualiza;

// The main window's viewers, one of each at a time: the image viewer and the browser cache viewer.
class ViewerCommands final : public QObject {
    Q_OBJECT
public:
    // `drives` lists the drives; by default this machine's mounted file systems.
    ViewerCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, std::function<QStringList()> drives = {},
                   QObject* parent = nullptr);
    ~ViewerCommands() override;

    void openImageViewer(); // mnuViewer
    frmVisualiza* imageViewer() const;
    void openCacheViewer(); // mnuOffline
    frmCache* cacheViewer() const;
    bool browserCacheExists() const; // mnuOffline is offered

private:
    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    std::function<QStringList()> drives_;
    core::OwnedWindow<frmVisualiza> imageViewer_;
    core::OwnedWindow<frmCache> cacheViewer_;
    bool onTopBeforeCache_ = false; // the main window was always visible when the cache viewer opened
};

} // namespace varen::utilities
