// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/frmimprimir.h"

#include "core/twips.h"
#include "core/windowplacement.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace varen::notetools {

using core::px;

namespace {

// Window size in the same units as every geometry below, each of which goes through px before it
// reaches Qt.
constexpr int windowWidth = 3600;
constexpr int windowHeight = 3750;

// A sheet of the paper's proportions (width and height in millimetres).
QPixmap sheet(int widthMm, int heightMm)
{
    QPixmap picture(40, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // The tallest paper, 356 mm, becomes 44 pixels, so every sheet fits the 48-pixel-high picture
    // with its foot on row 46.
    const qreal scale = 44.0 / 356.0;
    // The sheet is centred on x = 20 and stands on y = 46; for 216 × 279 mm it is about 26.7 by
    // 34.5 pixels.
    const QRectF page(20 - widthMm * scale / 2, 46 - heightMm * scale, widthMm * scale, heightMm * scale);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    painter.setPen(Qt::gray);
    // Grey ruled lines four pixels apart and inset three pixels, stopping three pixels above the
    // foot.
    for (qreal y = page.top() + 4; y < page.bottom() - 3; y += 4)
        painter.drawLine(QPointF(page.left() + 3, y), QPointF(page.right() - 3, y));
    return picture;
}

} // namespace

frmImprimir::frmImprimir(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("Varen's Printer"));
    setFixedSize(px(windowWidth), px(windowHeight));
    setModal(true);

    heading_ = new QLabel(tr("Seleccione Tamaño del Papel"), this);
    heading_->setObjectName(QStringLiteral("Label1(4)"));
    heading_->setGeometry(px(120), px(120), px(windowWidth - 240), px(300));
    heading_->setAlignment(Qt::AlignCenter);
    setToolTip(tr("Cancele con Esc"));

    // Paper sizes in millimetres, in the order of Paper values 1 to 4, because k + 1 picks both
    // the label and the choice.
    const std::array<std::pair<int, int>, 4> sizes{{{216, 279}, {216, 356}, {210, 297}, {220, 300}}};
    for (int k = 0; k < 4; ++k) {
        // Two columns and two rows: for k = 3, left is 1860 and top is 2100.
        const int left = 120 + (k % 2) * 1740;
        const int top = 540 + (k / 2) * 1560;
        auto* picture = new QToolButton(this);
        picture->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        picture->setAutoRaise(true);
        picture->setIcon(sheet(sizes[k].first, sizes[k].second));
        picture->setIconSize(QSize(40, 48));
        picture->setGeometry(px(left + 450), px(top), px(720), px(840));
        // Only these clicks accept the window, so an accepted exec always comes with a chosen
        // paper.
        connect(picture, &QToolButton::clicked, this, [this, k] {
            chosen_ = static_cast<Paper>(k + 1);
            accept();
        });
        pictures_[k] = picture;
        const QString paperName = QString::fromLatin1(paperFormat(static_cast<Paper>(k + 1)).label);
        picture->setAccessibleName(QString(paperName).replace(u'\n', u' ')); // a screen reader says the paper it chooses
        auto* label = new QLabel(paperName, this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        label->setGeometry(px(left), px(top + 870), px(1620), px(540));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
    }
}

std::optional<Paper> frmImprimir::choosePaper()
{
    // Cleared first so that a cancel never returns the paper chosen on an earlier call.
    chosen_.reset();
    core::centreOnScreen(this);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen_;
}

} // namespace varen::notetools
