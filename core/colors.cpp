// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/colors.h"

#include <algorithm>
#include <cmath>

namespace varen::core {

// Red sits in the low byte: 255 gives pure red, and 16711680 (0xFF0000) gives pure blue.
QColor colorFromNumber(quint32 number) { return QColor(number & 0xff, (number >> 8) & 0xff, (number >> 16) & 0xff); }

quint32 numberFromColor(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

namespace {

double relativeLuminance(const QColor& color)
{
    // The standard sRGB decoding: dark channels up to 0.04045 scale linearly, and brighter ones
    // follow the 2.4 power curve.
    const auto linear
        = [](double channel) { return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4); };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The 0.05 keeps the ratio finite. Black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor legibleTextOn(const QColor& background)
{
    // On a tie, black is chosen.
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black) : QColor(Qt::white);
}

std::optional<QColor> colorFromText(const QString& text)
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    // Surrounding spaces are trimmed first, so " 255 " gives red. Any sign, out-of-range value or
    // non-number gives nothing.
    if (!ok || number < 0 || number > 0xffffff)
        return std::nullopt;
    return colorFromNumber(static_cast<quint32>(number));
}

} // namespace varen::core
