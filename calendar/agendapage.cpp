// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/agendapage.h"

#include "calendar/slotbox.h"
#include "core/colors.h"
#include "core/fixedbackground.h"
#include "core/twips.h"

#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace varen::calendar {

using core::px;

namespace {
// Each slot's top lies this many twips below the one before it, converted through px.
constexpr int slotPitchTwips = 270;
constexpr quint32 lightYellow = 12648447;
constexpr quint32 red = 255;
} // namespace

// texts_ starts with 36 empty strings, so loadSlots can store texts before the slot widgets exist;
// those widgets are made on the first show.
AgendaPage::AgendaPage(QWidget* parent) : QWidget(parent), texts_(agendaSlotCount)
{
    setObjectName(QStringLiteral("Frame1(1)"));
    setAutoFillBackground(true);
    core::setFixedBackground(this, Qt::black);
}

void AgendaPage::makeSlots()
{
    QFont labelFont(QStringLiteral("Courier New"));
    labelFont.setPointSize(9);
    // While loading_ is set, each slot's initial text recolours the labels but does not emit
    // agendaChanged.
    loading_ = true;
    for (int k = 0; k < agendaSlotCount; ++k) {
        auto* label = new QLabel(agendaSlotLabel(k), this);
        label->setObjectName(QStringLiteral("Label115(%1)").arg(k));
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setVisible(slotsVisible_);
        Label115[k] = label;

        auto* slot = new SlotBox(this);
        slot->setObjectName(QStringLiteral("Text15(%1)").arg(k));
        // The label shows half hours as ":30" alone: a screen reader says the whole time.
        const QString time = agendaSlotTime(k);
        slot->setAccessibleName(time.left(2) + u':' + time.mid(2));
        slot->setFont(QFont(QStringLiteral("Courier New")));
        QPalette colours = slot->palette();
        colours.setColor(QPalette::Text, Qt::black);
        colours.setColor(QPalette::Base, core::colorFromNumber(lightYellow));
        slot->setPalette(colours);
        slot->setReadOnly(readOnly_); // first: an editable slot filters what is put in it
        slot->setText(texts_[k]);
        slot->setVisible(slotsVisible_);
        // Every text change recolours the labels; only changes made outside loading report
        // agendaChanged.
        connect(slot, &QLineEdit::textChanged, this, [this] {
            recolourLabels();
            if (!loading_)
                Q_EMIT agendaChanged();
        });
        connect(slot, &SlotBox::doubleClicked, this, [this, k] { Q_EMIT slotDoubleClicked(k); });
        connect(slot, &SlotBox::focused, this, [this, k] { bringIntoView(k); });
        // Steps that would go before the first slot or past the last are ignored.
        connect(slot, &SlotBox::stepped, this, [this, k](int step) {
            if (const int next = k + step; next >= 0 && next < agendaSlotCount)
                Text15[next]->setFocus(Qt::OtherFocusReason);
        });
        Text15[k] = slot;
    }
    loading_ = false;
    // From here on slotTexts reads the widgets, and loadSlots writes into them rather than into
    // texts_.
    texts_.clear(); // the slots hold them from now on

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->show();
    connect(VScroll1, &QScrollBar::valueChanged, this, &AgendaPage::placeSlots);
    applySlotFont();
    applyScrolling();
    placeSlots();
    recolourLabels();
}

QStringList AgendaPage::slotTexts() const
{
    // Before the slots are made, the texts held for them are returned.
    if (!slotsMade())
        return texts_;
    QStringList texts;
    for (const SlotBox* slot : Text15)
        texts << slot->text();
    return texts;
}

void AgendaPage::loadSlots(const QStringList& texts)
{
    if (!slotsMade()) {
        for (int k = 0; k < agendaSlotCount; ++k)
            texts_[k] = k < texts.size() ? texts[k] : QString();
        return;
    }
    loading_ = true;
    // A list shorter than 36 empties the remaining slots; loading_ keeps these changes from
    // reporting agendaChanged.
    for (int k = 0; k < agendaSlotCount; ++k)
        Text15[k]->setText(k < texts.size() ? texts[k] : QString());
    loading_ = false;
    recolourLabels();
}

void AgendaPage::setReadOnly(bool readOnly)
{
    // The value is kept so that makeSlots applies it to slots made later; the same holds for
    // visibility, font size and scrolling.
    readOnly_ = readOnly;
    if (slotsMade())
        for (SlotBox* slot : Text15)
            slot->setReadOnly(readOnly);
}

void AgendaPage::setSlotsVisible(bool visible)
{
    slotsVisible_ = visible;
    if (slotsMade())
        for (int k = 0; k < agendaSlotCount; ++k) {
            Label115[k]->setVisible(visible);
            Text15[k]->setVisible(visible);
        }
}

void AgendaPage::setSlotFontSize(int points)
{
    slotFontPoints_ = points;
    if (slotsMade())
        applySlotFont();
}

void AgendaPage::applySlotFont()
{
    // A size of zero or less leaves the slots' own font size as it is.
    if (slotFontPoints_ <= 0)
        return;
    for (SlotBox* slot : Text15) {
        QFont font = slot->font();
        font.setPointSize(slotFontPoints_);
        slot->setFont(font);
    }
}

void AgendaPage::setUpScrolling()
{
    scrollingSetUp_ = true;
    if (slotsMade())
        applyScrolling();
}

void AgendaPage::applyScrolling()
{
    if (!scrollingSetUp_)
        return;
    // The scroll bar's range is fixed whatever the page height; scrollOffset maps its value onto
    // the pixels that need to be scrolled.
    VScroll1->setMaximum(125);
    VScroll1->setPageStep(20);
    VScroll1->setSingleStep(5);
}

void AgendaPage::recolourLabels()
{
    for (int k = 0; k < agendaSlotCount; ++k) {
        QPalette colours = Label115[k]->palette();
        colours.setColor(QPalette::WindowText, core::colorFromNumber(core::cyanNumber));
        const bool filled = slotHasText(Text15[k]->text());
        colours.setColor(QPalette::Window, filled ? core::colorFromNumber(red) : QColor(Qt::black));
        Label115[k]->setPalette(colours);
    }
}

void AgendaPage::placeSlots()
{
    // The scroll bar's whole range walks the list from the first slot to the last one, so that
    // every slot can be reached whatever the height of the page.
    const int scrollBarWidth = px(255);
    const int offset = scrollOffset();
    for (int k = 0; k < agendaSlotCount; ++k) {
        const int top = px(slotPitchTwips * k) - offset;
        Label115[k]->setGeometry(2, top, px(795), px(225));
        // The slot box fills the width left beside its label and the scroll bar.
        Text15[k]->setGeometry(px(795) + 6, top, width() - px(795) - 8 - scrollBarWidth, px(230));
    }
    VScroll1->setGeometry(width() - scrollBarWidth, 0, scrollBarWidth, height());
}

int AgendaPage::scrollTravel() const
{
    // Thirty-five pitches plus px(240) for the last slot; the travel is zero when the page is tall
    // enough to show the whole list.
    const int listHeight = px(slotPitchTwips) * (agendaSlotCount - 1) + px(240);
    return std::max(0, listHeight - height());
}

int AgendaPage::scrollOffset() const
{
    // Integer division rounds down: with a travel of 1000 and a maximum of 125, value 63 gives an
    // offset of 504.
    return VScroll1->maximum() > 0 ? scrollTravel() * VScroll1->value() / VScroll1->maximum() : 0;
}

void AgendaPage::bringIntoView(int slot)
{
    const int travel = scrollTravel();
    if (travel == 0 || VScroll1->maximum() <= 0)
        return;
    const int offset = scrollOffset();
    const int top = px(slotPitchTwips * slot);
    // Scrolls down only as far as needed to show the slot's bottom, and never past its top; a slot
    // already in view leaves the offset unchanged.
    const int wanted = std::min(std::max(offset, top + px(230) - height()), top);
    if (wanted == offset)
        return;
    // placeSlots rounds the offset down: going down, the first value that reaches the wanted
    // offset; going up, the last that does not pass it.
    const int maximum = VScroll1->maximum();
    // With a travel of 1000 and a maximum of 125, going down to 504 gives (63000 + 999) / 1000 =
    // 63, which maps back to 504; going up to 500 gives 62, which maps to 496.
    const int value = wanted > offset ? (wanted * maximum + travel - 1) / travel : wanted * maximum / travel;
    VScroll1->setValue(std::clamp(value, 0, maximum));
}

void AgendaPage::showEvent(QShowEvent* event)
{
    // The slot widgets are made only on the first show.
    if (!slotsMade())
        makeSlots();
    QWidget::showEvent(event);
}

void AgendaPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the slots are made there is nothing to place.
    if (slotsMade())
        placeSlots();
}

} // namespace varen::calendar
