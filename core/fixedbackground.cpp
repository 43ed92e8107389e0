// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fixedbackground.h"

#include "core/colors.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace varen::core {

namespace {

// The text colour this helper gave a widget, so that a later background can change it again.
constexpr const char* givenTextColour = "varenTextForItsBackground";

// Roles other than Base and Button fall back to WindowText.
QPalette::ColorRole textRoleOn(QPalette::ColorRole background)
{
    switch (background) {
    case QPalette::Base: return QPalette::Text;
    case QPalette::Button: return QPalette::ButtonText;
    default: return QPalette::WindowText;
    }
}

} // namespace

void setFixedBackground(QWidget* widget, const QColor& colour, QPalette::ColorRole role, DisabledLook disabled)
{
    QPalette palette = widget->palette();
    // With Fixed, the colour goes into every colour group, disabled included. Otherwise only
    // Active and Inactive take it, so the style's disabled look stays.
    const auto setColour = [&](QPalette::ColorRole which, const QColor& value) {
        if (disabled == DisabledLook::Fixed) {
            palette.setColor(which, value);
            return;
        }
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, which, value);
    };
    setColour(role, colour);
    const QPalette::ColorRole text = textRoleOn(role);
    // The desktop's colour is read from the application palette, because the widget's own palette
    // may already hold an earlier given colour.
    const QColor desktops = QApplication::palette(widget).color(text);
    const QColor current = palette.color(text);
    // The text changes only while it shows the desktop's colour or the one this helper last gave;
    // any other colour is kept. The choice is stored in the property so a later call can recognise
    // it.
    if (current == desktops || current == widget->property(givenTextColour).value<QColor>()) {
        const QColor wanted = contrastRatio(desktops, colour) < legibleContrast ? legibleTextOn(colour) : desktops;
        setColour(text, wanted);
        widget->setProperty(givenTextColour, wanted);
    }
    widget->setPalette(palette);
}

} // namespace varen::core
