// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/agendafile.h"

#include <QWidget>

#include <array>

class QLabel;
class QScrollBar;

namespace varen::calendar {

class SlotBox;

// The agenda page `Frame1(1)`: 36 half-hour slots from 06:00 to 23:30 with their time labels
// (red while the slot holds text) and a scroll bar. The slots are made the first time the page
// shows: until then it keeps what they are to hold, so that a start with the notes in front
// makes none of them.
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
    bool slotsVisible() const { return slotsVisible_; }
    void setSlotFontSize(int points);
    void setUpScrolling(); // maximum 125, large change 20, small change 5

Q_SIGNALS:
    void agendaChanged();
    void slotDoubleClicked(int slot);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool slotsMade() const { return VScroll1 != nullptr; }
    void makeSlots();
    void applySlotFont();
    void applyScrolling();
    void recolourLabels();
    void placeSlots();
    // How far the list of slots moves over the whole scroll bar, and where the bar has it now.
    int scrollTravel() const;
    int scrollOffset() const;
    // Scrolls the list so that the slot stands whole on the page (the keyboard reached it).
    void bringIntoView(int slot);

    std::array<QLabel*, agendaSlotCount> Label115{}; // slot time labels, red while the slot holds text
    std::array<SlotBox*, agendaSlotCount> Text15{};  // the half-hour slot boxes, 06:00 to 23:30
    QScrollBar* VScroll1 = nullptr;                  // scrolls the slots up and down
    bool loading_ = false;
    // What the slots show, kept until they are made.
    QStringList texts_;
    bool readOnly_ = false;
    bool slotsVisible_ = true;
    int slotFontPoints_ = 0; // 0: the font's own size
    bool scrollingSetUp_ = false;
};

} // namespace varen::calendar
