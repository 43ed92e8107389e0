// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/colors.h"

namespace varen::core {

QColor colorFromNumber(quint32 number) { return QColor(number & 0xff, (number >> 8) & 0xff, (number >> 16) & 0xff); }

quint32 numberFromColor(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

std::optional<QColor> colorFromText(const QString& text)
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok || number < 0 || number > 0xffffff)
        return std::nullopt;
    return colorFromNumber(static_cast<quint32>(number));
}

} // namespace varen::core
