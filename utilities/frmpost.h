// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"

#include <QMainWindow>

class QAction;
class QMenu;

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::calendar {
}

namespace varen::utilities {

// A post-it: a small floating note that lives only while its window is open. Its menu keeps it
// on top or not, opens a further post-it and changes its background colour.
class FrmPost final : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmPost(core::Environment& environment);

    // HacerFlotante: on top of every window while mnuFijar is checked.
    void HacerFlotante();
    QColor noteColour() const;

    core::NoteBox* txtPost = nullptr;
    QMenu* mnuvisible = nullptr;
    QAction* mnuFijar = nullptr;
    QAction* mnuNueva = nullptr;
    QAction* mnuColor1 = nullptr;

Q_SIGNALS:
    void newPostItRequested();

private:
    void chooseColour();

    core::Environment& environment_;
    quint32 dialogColour_; // the colour dialog starts from its last choice
};

} // namespace varen::utilities
