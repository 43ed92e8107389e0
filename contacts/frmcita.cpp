// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/frmcita.h"

#include "core/accessiblerole.h"
#include "core/boxtext.h"
#include "core/colors.h"
#include "core/fixedbackground.h"
#include "core/textcodec.h"
#include "core/twips.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegion>
#include <QToolButton>

namespace varen::contacts {

using core::px;

namespace {

// The window's size is given in the units that px converts to pixels.
constexpr int windowWidth = 3090;
constexpr int windowHeight = 2205;

// Drawn at run time: a 32 by 32 pixel green disc with a bold white "OK" in its centre, used as the
// confirm button's icon.
QIcon okSign()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 128, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 30, 30);
    painter.setPen(QPen(Qt::white, 2));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("OK"));
    return QIcon(picture);
}

} // namespace

// As a frameless tool window that stays on top, it floats over the organiser. WA_DeleteOnClose
// deletes it after it closes, so the closing signal is the last thing a caller hears from it.
frmCita::frmCita(const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmCita"));
    core::announceAsMessage(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(windowWidth), px(windowHeight));
    // The mask clips the window to the ellipse inside its rect, so the fixed size has to be set
    // first for the oval to match the window.
    setMask(QRegion(rect(), QRegion::Ellipse));
    core::setFixedBackground(this, core::colorFromNumber(core::lightYellowNumber).darker(115));
    setAutoFillBackground(true);

    // The text stands inside the ellipse, the OK sign below it.
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(480), px(330), px(2130), px(1140));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    Text1->setFont(font);
    core::setFixedBackground(Text1, core::colorFromNumber(core::lightYellowNumber), QPalette::Base);
    // The text is set before textChanged is connected, so loading the stored anniversary does not
    // mark the window as changed.
    Text1->setPlainText(core::toWidgetText(text));
    Text1->setToolTip(tr("Escriba el texto que desea almacenar y haga clic en OK u oprima Esc para Cancelar"));
    // Any edit, including the line break that Ctrl+Enter inserts, sets changed_; only cancel
    // clears it.
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { changed_ = true; });
    // The filter lets eventFilter see Enter and Esc before the text box handles them.
    Text1->installEventFilter(this);

    Picture1 = new QToolButton(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoRaise(true);
    Picture1->setIcon(okSign());
    Picture1->setIconSize(QSize(32, 32));
    Picture1->setGeometry(px(windowWidth / 2 - 270), px(1560), px(540), px(540));
    connect(Picture1, &QToolButton::clicked, this, &frmCita::confirm);
    Text1->setAccessibleName(tr("Texto de la cita"));
    Picture1->setAccessibleName(QStringLiteral("OK")); // the sign reads "OK" in every language
    Text1->setFocus();
}

// This is the box's text in the form it takes in the file, which is what closing carries and what
// storeAnniversary receives.
QString frmCita::text() const { return core::toFileText(core::boxText(*Text1)); }

void frmCita::confirm() { close(); }

// Clearing changed_ before close makes closeEvent emit closing with keep set to false, so the
// day's stored text is left alone.
void frmCita::cancel()
{
    changed_ = false;
    close();
}

bool frmCita::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Text1 || event->type() != QEvent::KeyPress)
        return false;
    // Enter keeps the text (Ctrl+Enter puts a line break into it); Esc leaves the day as it was.
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (key->modifiers().testFlag(Qt::ControlModifier))
            Text1->insertPlainText(QStringLiteral("\n"));
        else
            confirm();
        // Returning true swallows the key, so a plain Enter adds no line break to the text it
        // confirms.
        return true;
    case Qt::Key_Escape: cancel(); return true;
    default: return false;
    }
}

void frmCita::closeEvent(QCloseEvent* event)
{
    // closed_ makes the window emit closing at most once, however many close events reach it.
    if (!closed_) {
        closed_ = true;
        // The text goes out even when nothing changed; the receiver acts on the keep flag.
        Q_EMIT closing(changed_, text());
    }
    event->accept();
}

} // namespace varen::contacts
