// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "utilities/netrows.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace varen::utilities {

// The web-site launcher: 16 addresses, each with a check mark, stored under "NetOpen". Enter or
// the picture opens the checked addresses in the desktop's browser, saves every row and closes;
// Esc and the close box close without saving.
class frmNetOpen final : public QWidget {
    Q_OBJECT
public:
    explicit frmNetOpen(core::Environment& environment, QWidget* parent = nullptr);

    void openChecked(); // Enter, Image1
    void cancel();      // Esc

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadRows();
    NetRows rows() const;

    core::Environment& environment_;
    std::array<QLineEdit*, netRowCount> Text2{};  // the 16 web address boxes
    std::array<QCheckBox*, netRowCount> Check2{}; // check marks: the addresses to open; off while a box is empty
    QToolButton* Image1 = nullptr;                // opens the checked addresses, saves the rows and closes
    bool loaded_ = false;
};

} // namespace varen::utilities
