// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/captionfit.h"

#include <QLabel>

namespace varen::core {

namespace {

constexpr const char* givenSizeProperty = "varenGivenPointSize";
constexpr qreal smallestSize = 6;

} // namespace

void fitCaption(QLabel* label)
{
    QVariant given = label->property(givenSizeProperty);
    if (!given.isValid()) {
        given = label->font().pointSizeF();
        label->setProperty(givenSizeProperty, given);
    }
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    QFont font = label->font();
    for (qreal size = given.toReal(); size >= smallestSize; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
    }
    label->setFont(font);
}

} // namespace varen::core
