// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varen::exchange {

// What an import or export from the menus did, line by line as the command line prints it: the
// file, then what was changed, what was left out and how many went across (or why nothing could
// be done). Every line is kept, in a box that scrolls, so a long report can be read whole.
class frmInforme final : public QDialog {
    Q_OBJECT
public:
    explicit frmInforme(QWidget* parent);

    void showReport(const QString& title, const QString& file, const QStringList& lines);

    QLabel* lblArchivo;
    QPlainTextEdit* txtInforme;
    QPushButton* cmdAceptar;
};

} // namespace varen::exchange
