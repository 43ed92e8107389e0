// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace varen::utilities {

// The image viewer's full view: the picture at its size (its top left part when larger than
// 12000 x 9000 twips) on black, with its name and size in the tooltip. Enter or Esc goes back
// to the browser.
class frmImagen final : public QWidget {
    Q_OBJECT
public:
    explicit frmImagen(QWidget* parent = nullptr);

    // Loads the picture; false (the previous picture stays) when it cannot be read.
    bool showPicture(const QString& path);
    // Moves the window in so that the whole of it is on its screen.
    void placeOnScreen();

Q_SIGNALS:
    void backToBrowser();

private:
    QLabel* Picture1 = nullptr; // the picture at its size; its name and size in the tooltip
};

} // namespace varen::utilities
