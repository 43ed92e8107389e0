#pragma once

#include "core/environment.h"

#include <QMainWindow>

class QLabel;

namespace varen::calendar {
class MonthGrid;
}

namespace varen::core {

// The organiser's main window: the frame around the month grid and the open day.
class frmCalendario final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCalendario(Environment& environment, QWidget* parent = nullptr);

    // The loading steps, in their order.
    void mainWindowLoad();

    calendar::MonthGrid* monthGrid() const { return grid_; }

private:
    void dayClick(int cell);
    void applyDayFont();
    void applyDayColors();
    void applyWeekLayout();
    void centreOnScreen();

    Environment& environment_;
    calendar::MonthGrid* grid_ = nullptr;
    QLabel* Label1 = nullptr;
};

} // namespace varen::core
