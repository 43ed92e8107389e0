// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/frmavisoalarma.h"

#include "core/accessiblerole.h"
#include "core/colors.h"
#include "core/fixedbackground.h"
#include "core/textcodec.h"
#include "core/titlebar.h"
#include "core/twips.h"
#include "core/windowkeys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace varen::reminders {

using core::px;

namespace {
constexpr int windowWidth = 2775;
constexpr int windowHeight = 1245;
// An offset in twips, turned into pixels, that is added to the main window's position to place the
// notice.
const QPoint offsetFromMainWindow(px(900), px(4200));
} // namespace

frmAvisoAlarma::frmAvisoAlarma(const QString& alarmText, core::MainWindowAccess& mainWindow)
    : QWidget(nullptr,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmAvisoAlarma"));
    core::announceAsMessage(this);
    // Closing deletes the notice, so each alarm gets a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Varen's Attention"));
    // Widened where the title bar would cut the title short.
    setFixedSize(std::max(px(windowWidth), core::titleBarWidth(windowTitle())), px(windowHeight));
    core::setFixedBackground(this, Qt::black);
    setAutoFillBackground(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The text takes the fixed size set above and covers the whole notice.
    Text1->setGeometry(rect());
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard); // it can be copied
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setToolTip(QStringLiteral("Enter or Esc to Exit !!!"));
    Text1->setAccessibleName(tr("Texto de la alarma"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    Text1->setFont(font);
    QPalette yellow = Text1->palette();
    yellow.setColor(QPalette::Base, core::colorFromNumber(core::lightYellowNumber));
    yellow.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(yellow);

    Command1 = core::keyOnlyButton(this, QStringLiteral("Command1"), tr("Cerrar"));
    connect(Command1, &QPushButton::clicked, this, &frmAvisoAlarma::dismiss);

    Text1->clear();
    // A main window kept on top would cover the notice. Its on-top state is dropped while the
    // notice shows, and tookTheTop_ records that it must be restored on close.
    if (mainWindow_.alwaysOnTop()) {
        mainWindow_.keepAbove(false);
        tookTheTop_ = true;
    }
    // Converted from file text and shown in capitals: "buy milk" shows as "BUY MILK".
    Text1->setPlainText(core::toWidgetText(alarmText).toUpper());
    const QWidget* main = mainWindow_.mainWindow();
    // The notice is placed beside the main window only when that window is on screen and not
    // minimised; otherwise the window system's position stands.
    if (main && main->isVisible() && !main->isMinimized())
        move(main->pos() + offsetFromMainWindow);
}

void frmAvisoAlarma::dismiss() { close(); }

void frmAvisoAlarma::keyPressEvent(QKeyEvent* event)
{
    // The read-only text passes Enter and Esc on to the window.
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
        dismiss();
    else
        QWidget::keyPressEvent(event);
}

void frmAvisoAlarma::closeEvent(QCloseEvent* event)
{
    // The close is always accepted, and the main window's top is given back here, so the title
    // bar's button, Enter, Esc and Cerrar all restore it.
    hide();
    giveBackTheTop();
    event->accept();
}

void frmAvisoAlarma::giveBackTheTop()
{
    // The flag is cleared before the main window is restored, so a second close does nothing. A
    // main window that was not on top is never put on top.
    if (!tookTheTop_)
        return;
    tookTheTop_ = false;
    mainWindow_.keepAbove(true);
}

} // namespace varen::reminders
