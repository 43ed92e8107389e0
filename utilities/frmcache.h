// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;
class QProgressBar;
class QTimer;

namespace varen::utilities {

// The browser cache viewer: the web addresses held in the browsers' disk caches, sorted; a click
// opens an address in the desktop's browser, the tooltip shows it whole. A cache of tens of
// thousands of entries is read off the window's thread and listed a share at a time, with a
// progress bar, so that the window never freezes.
class frmCache final : public QWidget {
    Q_OBJECT
public:
    // `readAddresses` runs on a thread of its own: it may touch files only.
    frmCache(core::Environment& environment, std::function<QStringList()> readAddresses, QWidget* parent = nullptr);

    bool filled() const { return filled_; }

Q_SIGNALS:
    void closed();
    void listFilled(); // every address is in the list

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startReading(std::function<QStringList()> readAddresses);
    void addNextShare();

    core::Environment& environment_;
    QListWidget* List1 = nullptr; // the cached addresses, sorted; a click opens one in the browser
    QProgressBar* Bar1 = nullptr;
    QTimer* filling_ = nullptr;
    QStringList pending_; // read and sorted, not yet listed
    qsizetype listed_ = 0;
    bool filled_ = false;
};

} // namespace varen::utilities
