// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace varen::calendar {

// A day cell of the grid: a label that reports a click made on it.
class DayCell final : public QLabel {
    Q_OBJECT
public:
    explicit DayCell(QWidget* parent);

    // The keys are on this day (the open day, with the grid focused). The grid keeps the focus,
    // so a screen reader is told that the day itself is the focused object: moving the open day
    // with the arrows is then said as the focus moving from day to day.
    void setKeyFocus(bool on);
    bool hasKeyFocus() const { return keyFocus_; }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool keyFocus_ = false;
};

} // namespace varen::calendar
