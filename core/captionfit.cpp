// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/captionfit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace varen::core {

namespace {

constexpr const char* givenSizeProperty = "varenGivenPointSize";
constexpr qreal smallestSize = 6;

// From the type size the control was first given (kept, so that a second fit may grow again),
// down by half points until every text fits the room, in width and in height.
void fitInto(QWidget* control, const QStringList& texts, QSize room)
{
    QVariant given = control->property(givenSizeProperty);
    if (!given.isValid()) {
        given = control->font().pointSizeF();
        control->setProperty(givenSizeProperty, given);
    }
    QFont font = control->font();
    for (qreal size = given.toReal(); size >= smallestSize; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(texts.begin(), texts.end(),
                                      [&](const QString& text) { return metrics.horizontalAdvance(text) <= room.width(); });
        if (fits && metrics.height() <= room.height())
            break;
    }
    control->setFont(font);
}

} // namespace

void fitCaption(QLabel* label)
{
    const QRect room
        = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    fitInto(label, {label->text()}, QSize(room.width() - std::max(0, label->indent()), room.height()));
}

void fitCaption(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    fitInto(button, {button->text()}, room.size());
}

void fitTexts(QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    if (const QLineEdit* box = list->lineEdit()) // its text has margins of its own
        room = room.marginsRemoved(box->textMargins()).adjusted(2, 1, -2, -1);
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    fitInto(list, texts, room.size());
}

} // namespace varen::core
