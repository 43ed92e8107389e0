// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace varen::core {

// Colours are stored as the decimal text of a 24-bit number with red in the low byte.
QColor colorFromNumber(quint32 number);
quint32 numberFromColor(const QColor& color);
// The stored text as a colour; text that is not such a number gives nothing (the caller keeps its colour).
std::optional<QColor> colorFromText(const QString& text);

// The contrast ratio of two colours as the Web's accessibility guidelines (WCAG 2) define it,
// from 1 (the same) to 21 (black on white); text reads well from 4.5 on.
double contrastRatio(const QColor& first, const QColor& second);
inline constexpr double legibleContrast = 4.5;
// Black or white, whichever stands out more on the background.
QColor legibleTextOn(const QColor& background);

inline constexpr quint32 cyanNumber = 16776960;
inline constexpr quint32 whiteNumber = 16777215;
inline constexpr quint32 defaultBackgroundNumber = 13160660;
inline constexpr quint32 lightYellowNumber = 0x00C0FFFF; // the background of notices and of the contacts' fields

} // namespace varen::core
