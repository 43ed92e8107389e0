// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/viewercommands.h"

#include "core/formregistry.h"
#include "utilities/browsercache.h"
#include "utilities/frmcache.h"
#include "utilities/frmvisualiza.h"
#include "utilities/picturefiles.h"

#include <QDir>
#include <QFile>

namespace varen::utilities {

namespace {

QStringList machineDrives()
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    // When the mount table cannot be read, the list holds only the root and the home folder.
    const QByteArray table = mounts.open(QIODevice::ReadOnly) ? mounts.readAll() : QByteArray();
    return mountedDrives(table, QDir::homePath());
}

} // namespace

ViewerCommands::ViewerCommands(core::Environment& environment, core::MainWindowAccess& mainWindow,
                               std::function<QStringList()> drives, QObject* parent)
    : QObject(parent), environment_(environment), mainWindow_(mainWindow), drives_(drives ? std::move(drives) : machineDrives)
{
}

ViewerCommands::~ViewerCommands() = default;

frmVisualiza* ViewerCommands::imageViewer() const { return imageViewer_; }

void ViewerCommands::openImageViewer()
{
    // The viewer is made once and reused while it exists. It receives the drives function itself,
    // not a list.
    if (!imageViewer_)
        imageViewer_.reset(new frmVisualiza(environment_, drives_));
    core::bringToFront(imageViewer_);
}

frmCache* ViewerCommands::cacheViewer() const { return cacheViewer_; }

bool ViewerCommands::browserCacheExists() const { return utilities::browserCacheExists(userCacheHome()); }

void ViewerCommands::openCacheViewer()
{
    if (!cacheViewer_) {
        // The viewer is an ordinary window: the main window stops covering it while it is open.
        onTopBeforeCache_ = mainWindow_.alwaysOnTop();
        if (onTopBeforeCache_)
            mainWindow_.setAlwaysOnTop(false);
        // The cache folder is captured when the viewer is made; the viewer's function reads the
        // addresses from that folder each time it is called.
        cacheViewer_.reset(new frmCache(environment_, [cacheHome = userCacheHome()] { return cachedAddresses(cacheHome); }));
        connect(cacheViewer_, &frmCache::closed, this, [this] {
            // The main window goes back on top only if it was on top before. The flag is then
            // cleared for the next viewer.
            if (onTopBeforeCache_)
                mainWindow_.setAlwaysOnTop(true);
            onTopBeforeCache_ = false;
        });
    }
    // Both the first and every later open bring the viewer to the front.
    core::bringToFront(cacheViewer_);
}

} // namespace varen::utilities
