// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace varen::calendar {

// A day cell of the grid: a label that reports a click made on it.
class DayCell final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace varen::calendar
