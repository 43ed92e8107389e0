// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notetools/printlayout.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace varen::notetools {

// The paper window: four pictures, one a paper size; a click chooses, Esc or closing cancels.
class frmImprimir final : public QDialog {
    Q_OBJECT
public:
    explicit frmImprimir(QWidget* parent = nullptr);

    // Shows the window modally; nothing when the printout was cancelled.
    std::optional<Paper> choosePaper();

private:
    std::array<QToolButton*, 4> pictures_{};
    QLabel* heading_ = nullptr;
    std::optional<Paper> chosen_;
};

} // namespace varen::notetools
