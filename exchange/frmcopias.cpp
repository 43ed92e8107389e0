// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/frmcopias.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace varen::exchange {

frmCopias::frmCopias(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCopias"));
    setWindowTitle(tr("Copias de Seguridad"));
    auto* layout = new QVBoxLayout(this);
    // The hint says that restoring first takes a snapshot of the present data. The restore itself
    // is done by whoever handles restoreRequested.
    auto* hint = new QLabel(tr("Cada día se guarda una copia de las notas, la agenda, las alarmas, las tareas, los aniversarios, "
                               "los contactos y los ajustes. Elija una copia para volver a ella: antes se guarda otra con los "
                               "datos actuales."),
                            this);
    hint->setObjectName(QStringLiteral("lblCopias"));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    lstCopias = new QTreeWidget(this);
    lstCopias->setObjectName(QStringLiteral("lstCopias"));
    lstCopias->setAccessibleName(tr("Copias"));
    // Three columns in this order: date, reason, size. showSnapshots fills each row in the same
    // order.
    lstCopias->setHeaderLabels({tr("Fecha"), tr("Motivo"), tr("Tamaño")});
    lstCopias->setRootIsDecorated(false);
    // Single selection, so chosenSnapshot has at most one item to read.
    lstCopias->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCopias->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(lstCopias);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdRestaurar = new QPushButton(tr("Restaurar"), this);
    cmdRestaurar->setObjectName(QStringLiteral("cmdRestaurar"));
    cmdCerrar = new QPushButton(tr("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    buttons->addWidget(cmdRestaurar);
    buttons->addWidget(cmdCerrar);
    layout->addLayout(buttons);
    resize(560, 360);

    connect(lstCopias, &QTreeWidget::itemSelectionChanged, this, &frmCopias::updateButtons);
    // A double click goes through the Restaurar button, so the same check for a chosen snapshot
    // applies.
    connect(lstCopias, &QTreeWidget::itemDoubleClicked, this, [this] { cmdRestaurar->click(); });
    connect(cmdRestaurar, &QPushButton::clicked, this, [this] {
        // Nothing is emitted without a selection, even if the button were enabled.
        if (!chosenSnapshot().isEmpty())
            Q_EMIT restoreRequested(chosenSnapshot());
    });
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::close);
    // The list starts empty, so Restaurar starts disabled.
    updateButtons();
}

QString frmCopias::reasonText(SnapshotReason reason)
{
    switch (reason) {
    case SnapshotReason::Daily: return tr("Copia del día");
    case SnapshotReason::DeleteAllNotes: return tr("Antes de borrar todas las notas");
    case SnapshotReason::DeleteNotesBeforeToday: return tr("Antes de borrar las notas anteriores a hoy");
    case SnapshotReason::RestoreValues: return tr("Antes de restaurar los valores");
    case SnapshotReason::Import: return tr("Antes de importar");
    case SnapshotReason::Restore: return tr("Antes de volver a una copia");
    case SnapshotReason::Sync: return tr("Antes de sincronizar");
    }
    // A reason value outside the cases above gives an empty caption.
    return {};
}

// Base 1024 with one decimal, in the user's locale: 1536 bytes shows as 1.5 kB where the point is
// the decimal sign.
QString frmCopias::sizeText(qint64 bytes) { return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat); }

void frmCopias::showSnapshots(const QList<SnapshotInfo>& snapshots)
{
    lstCopias->clear();
    // Rows keep the order of the list given; nothing is sorted here.
    for (const SnapshotInfo& info : snapshots) {
        auto* item = new QTreeWidgetItem(
            lstCopias,
            {info.taken.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), reasonText(info.reason), sizeText(info.size)});
        // The file name is kept as hidden data on column 0, so chosenSnapshot never reads the
        // shown date.
        item->setData(0, Qt::UserRole, info.fileName);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // clear() also removes the selection, so the button state is worked out again.
    updateButtons();
}

QString frmCopias::chosenSnapshot() const
{
    const QList<QTreeWidgetItem*> chosen = lstCopias->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->data(0, Qt::UserRole).toString();
}

void frmCopias::updateButtons() { cmdRestaurar->setEnabled(!chosenSnapshot().isEmpty()); }

} // namespace varen::exchange
