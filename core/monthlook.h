// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QString;

namespace varen::core {

// What the appearance commands may ask of the month grid: the day numbers' font and colours, and
// going back to today after a redraw. The grid offers it, so the commands never see its class.
class MonthLook {
public:
    virtual ~MonthLook() = default;

    virtual void setDayFont(const QString& name, const QString& size) = 0;
    virtual void setDayColors(const QColor& weekday, const QColor& weekend) = 0;
    virtual void goToToday() = 0;
};

} // namespace varen::core
