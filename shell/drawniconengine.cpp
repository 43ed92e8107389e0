// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/drawniconengine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace varen::shell {

DrawnIconEngine::DrawnIconEngine(Draw draw, QList<int> sizes) : draw_(std::move(draw)), sizes_(std::move(sizes))
{
    // Ascending order lets `drawnSizeFor` stop at the first fit, which is the smallest.
    std::sort(sizes_.begin(), sizes_.end());
}

int DrawnIconEngine::drawnSizeFor(const QSize& size) const
{
    // The smallest offered size that fills the request; a larger request is drawn at its size.
    const int wanted = std::max(size.width(), size.height());
    // With sizes {16, 24, 32, 48}, a 20 x 20 request draws 24; a 64 x 64 request finds nothing and
    // is drawn at 64.
    for (const int offered : sizes_)
        if (offered >= wanted)
            return offered;
    return wanted;
}

QPixmap DrawnIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(state);
    const int side = drawnSizeFor(size);
    // The cache is keyed by the drawn side, so `draw_` runs only on the first request for each
    // side.
    auto found = drawn_.find(side);
    if (found == drawn_.end())
        found = drawn_.insert(side, draw_(side));
    QPixmap picture = *found;
    // A drawn side larger than the request is scaled down: the 24 drawn for a 20 request is shown
    // at 20.
    if (side > std::max(size.width(), size.height()))
        picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Normal || mode == QIcon::Active)
        return picture;
    // A disabled or selected picture as the style draws it for any icon.
    QStyleOption option;
    option.palette = QApplication::palette();
    // Disabled and selected pictures are generated again on each call; only the plain drawing is
    // cached.
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
}

void DrawnIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // A painter without a device paints at ratio 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The request is in device pixels, so a 16 x 16 rect at ratio 2 asks for 32; setting the ratio
    // makes `drawPixmap` fill the rect at its logical size.
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
}

QSize DrawnIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // Any size can be drawn, so the request's larger side is given back as a square, whatever
    // sizes are offered.
    const int side = std::max(size.width(), size.height());
    return {side, side};
}

QList<QSize> DrawnIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int side : sizes_)
        sizes << QSize(side, side);
    return sizes;
}

// The copy keeps the function, the sizes and the pictures already drawn.
QIconEngine* DrawnIconEngine::clone() const { return new DrawnIconEngine(*this); }

QString DrawnIconEngine::key() const { return QStringLiteral("varen-drawn"); }

QIcon drawnIcon(DrawnIconEngine::Draw draw, QList<int> sizes)
{
    return QIcon(new DrawnIconEngine(std::move(draw), std::move(sizes)));
}

QIcon gridIcon(std::function<void(QPainter&)> draw, QList<int> sizes)
{
    return drawnIcon(
        [draw = std::move(draw)](int size) {
            QPixmap picture(size, size);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            // One grid unit becomes size / 16 pixels: at 32 each unit is 2 pixels.
            painter.scale(size / 16.0, size / 16.0);
            draw(painter);
            return picture;
        },
        std::move(sizes));
}

} // namespace varen::shell
