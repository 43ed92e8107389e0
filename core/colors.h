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

inline constexpr quint32 cyanNumber = 16776960;
inline constexpr quint32 whiteNumber = 16777215;
inline constexpr quint32 defaultBackgroundNumber = 13160660;
inline constexpr quint32 lightYellowNumber = 0x00C0FFFF; // the background of notices and of the contacts' fields

} // namespace varen::core
