// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/frminforme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace varen::exchange {

frmInforme::frmInforme(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInforme"));
    auto* layout = new QVBoxLayout(this);
    lblArchivo = new QLabel(this);
    lblArchivo->setObjectName(QStringLiteral("lblArchivo"));
    lblArchivo->setWordWrap(true);
    // The file shown can be selected and copied with the mouse.
    lblArchivo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblArchivo);

    txtInforme = new QPlainTextEdit(this);
    txtInforme->setObjectName(QStringLiteral("txtInforme"));
    txtInforme->setReadOnly(true);
    txtInforme->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lblArchivo->setBuddy(txtInforme);
    layout->addWidget(txtInforme);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdAceptar = new QPushButton(tr("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // As the default button, Enter closes the report.
    cmdAceptar->setDefault(true);
    buttons->addWidget(cmdAceptar);
    layout->addLayout(buttons);
    resize(520, 320);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::close);
}

// Replaces the title, file and every line, so a reused window shows only the newest report.
void frmInforme::showReport(const QString& title, const QString& file, const QStringList& lines)
{
    setWindowTitle(title);
    lblArchivo->setText(file);
    txtInforme->setPlainText(lines.join(u'\n'));
    setAccessibleName(title);
    // The caption is set again on each showing, so a language installed after the window was built
    // is followed.
    cmdAceptar->setText(tr("Aceptar"));
}

} // namespace varen::exchange
