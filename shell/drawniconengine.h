// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QList>
#include <QMap>
#include <QPixmap>

#include <functional>

class QPainter;

namespace varen::shell {

// An icon drawn by the program: each size is drawn the first time it is asked for and kept, so
// that an icon shown at one size costs one drawing, however many sizes it offers. A size larger
// than all it offers is drawn when asked for.
class DrawnIconEngine : public QIconEngine {
public:
    using Draw = std::function<QPixmap(int size)>;
    DrawnIconEngine(Draw draw, QList<int> sizes);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    int drawnSizeFor(const QSize& size) const;

    Draw draw_;
    QList<int> sizes_; // ascending
    QMap<int, QPixmap> drawn_;
};

// An icon of such an engine, offered at `sizes`.
QIcon drawnIcon(DrawnIconEngine::Draw draw, QList<int> sizes);
// The same for a picture drawn on a 16 x 16 grid (antialiased, on a transparent ground), scaled
// to each size.
QIcon gridIcon(std::function<void(QPainter&)> draw, QList<int> sizes);

} // namespace varen::shell
