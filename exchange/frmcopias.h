// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/backupkeeper.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace varen::exchange {

// The list of snapshots, newest first, with their date, why they were taken and their size; the
// chosen one is handed on to be restored.
class frmCopias final : public QDialog {
    Q_OBJECT
public:
    explicit frmCopias(QWidget* parent);

    void showSnapshots(const QList<SnapshotInfo>& snapshots);
    QString chosenSnapshot() const; // empty when none is chosen

    QTreeWidget* lstCopias;
    QPushButton* cmdRestaurar;
    QPushButton* cmdCerrar;

    static QString reasonText(SnapshotReason reason);
    static QString sizeText(qint64 bytes);

Q_SIGNALS:
    void restoreRequested(const QString& fileName);

private:
    void updateButtons();
};

} // namespace varen::exchange
