#pragma once

#include "calendar/agendafile.h"

#include <QWidget>

#include <array>

class QLabel;
class QScrollBar;

namespace varen::calendar {

class SlotBox;

// The agenda page `Frame1(1)`: 36 half-hour slots from 06:00 to 23:30 with their time labels
// (red while the slot holds text) and a scroll bar.
class AgendaPage final : public QWidget {
    Q_OBJECT
public:
    explicit AgendaPage(QWidget* parent);

    QStringList slotTexts() const;
    // Fills the slots as loaded: this is no change of the agenda.
    void loadSlots(const QStringList& texts);
    // A read-only agenda shows its text as stored and takes no typing.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    void setSlotsVisible(bool visible);
    bool slotsVisible() const;
    void setSlotFontSize(int points);
    void setUpScrolling(); // maximum 125, large change 20, small change 5

Q_SIGNALS:
    void agendaChanged();
    void slotDoubleClicked(int slot);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void recolourLabels();
    void placeSlots();

    std::array<QLabel*, agendaSlotCount> Label115{};
    std::array<SlotBox*, agendaSlotCount> Text15{};
    QScrollBar* VScroll1 = nullptr;
    bool loading_ = false;
    bool readOnly_ = false;
};

} // namespace varen::calendar
