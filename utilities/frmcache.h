#pragma once

#include "core/environment.h"

#include <QWidget>

class QListWidget;

namespace varen::utilities {

// The browser cache viewer: the web addresses held in the browsers' disk caches, sorted; a click
// opens an address in the desktop's browser, the tooltip shows it whole.
class frmCache final : public QWidget {
    Q_OBJECT
public:
    frmCache(core::Environment& environment, const QStringList& addresses, QWidget* parent = nullptr);

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    core::Environment& environment_;
    QListWidget* List1 = nullptr;
};

} // namespace varen::utilities
