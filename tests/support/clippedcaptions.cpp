// SPDX-License-Identifier: GPL-3.0-or-later
#include "clippedcaptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace varen::test {

namespace {

// How far each line of `text` stands out of `room`, in pixels (0 when it fits).
int overflow(const QFontMetrics& metrics, const QString& text, int room)
{
    // Measures each line with the mnemonic ampersands removed and returns the widest line minus
    // the room, never less than 0. For example, lines of 80 and 120 px in 100 px of room give 20.
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(u'&')));
    return std::max(0, widest - room);
}

int labelOverflow(const QLabel* label)
{
    // The contents rectangle is shrunk by the label's margin on every side. Only its width is
    // used, and only in the plain-text case below.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // For a wrapping label the overflow is vertical: the height it needs at its present width,
    // minus the height it has.
    if (label->wordWrap())
        return std::max(0, label->heightForWidth(label->width()) - label->height());
    // Rich text is not measured line by line. Its preferred width from sizeHint is compared with
    // the label's width instead.
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return std::max(0, label->sizeHint().width() - label->width());
    // A negative indent is treated as 0 here, so only a positive indent takes room from the text.
    return overflow(label->fontMetrics(), label->text(), room.width() - std::max(0, label->indent()));
}

int buttonOverflow(const QAbstractButton* button)
{
    const QStyle* style = button->style();
    // The room starts at the full width. Check boxes and radio buttons lose their indicator and
    // its spacing, other buttons lose a frame on each side, and a visible icon takes its width
    // plus a 4 px gap.
    int room = button->width();
    if (qobject_cast<const QCheckBox*>(button))
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else if (qobject_cast<const QRadioButton*>(button))
        room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    else // inside the bevel; the style's margins are padding it would like, not a bound
        room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return overflow(button->fontMetrics(), button->text(), room);
}

} // namespace

QStringList clippedCaptions(QWidget* window)
{
    QStringList clipped;
    // findChildren also returns widgets of child windows and hidden widgets. The test on the next
    // line drops them, together with any widget lying wholly outside the window.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (widget->window() != window || !widget->isVisibleTo(window) || !window->rect().intersects(place))
            continue; // not shown, or a button for a key, placed outside the window
        int by = 0;
        QString text;
        // A label that shows a pixmap has no caption to measure, and an empty text never counts as
        // clipped. Widgets that are neither labels nor buttons keep `by` at 0 and are not
        // reported.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->pixmap().isNull()) {
            text = label->text();
            by = text.isEmpty() ? 0 : labelOverflow(label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            by = text.isEmpty() ? 0 : buttonOverflow(button);
        }
        // Each entry reads as window name/widget name, then the quoted text and the overflow in
        // pixels.
        if (by > 0)
            clipped << QStringLiteral("%1/%2 \"%3\" by %4 px").arg(window->objectName(), widget->objectName(), text).arg(by);
    }
    return clipped;
}

} // namespace varen::test
