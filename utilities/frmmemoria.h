// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace varen::utilities {

// The memory window: physical memory, virtual memory and the page file, each a line of text and
// a bar, read at once on opening and every ten seconds after, also while Esc has hidden it.
class frmMemoria final : public QWidget {
    Q_OBJECT
public:
    explicit frmMemoria(core::Environment& environment);

    void tick();

    QLabel* lblFisica = nullptr;
    QProgressBar* barraFisica = nullptr;
    QLabel* lblVirtual = nullptr;
    QProgressBar* barraVirtual = nullptr;
    QLabel* lblPaginacionUsado = nullptr;
    QProgressBar* barraPaginacionUsado = nullptr;
    QPushButton* Command1 = nullptr; // hidden off-window button: Esc clicks it to hide the window
    QTimer* Timer1 = nullptr;        // reads the memory figures at once, then every ten seconds

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    core::Environment& environment_;
};

} // namespace varen::utilities
