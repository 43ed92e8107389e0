// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/language.h"
#include "i18n/translations.h"

#include <QString>
#include <QStringList>

#include <span>

namespace varen::i18n {

// Where a caption of the main window goes.
enum class CaptionTarget {
    Text,           // a menu item's or menu's caption, a label's caption, the hint box's text
    ToolTip,        // a button's tooltip
    ToolTipModeOn,  // toolbar button 2 while always-on-top is on
    ToolTipModeOff, // toolbar button 2 while it is off
    Tab,            // a tab of the tab strip: control "TabStrip1(k)", k from 1
    MonthItem,      // an item of the month list: control "cmbMes(k)", k from 1
};

struct CaptionRow {
    const char* control; // the control's name
    CaptionTarget target;
    TranslatableText spanish; // the comment is the control's name, "on" or "off" added for button 2
};

// Every fixed text of the main window that follows the language, Spanish wording.
std::span<const CaptionRow> captionTable();

QString captionText(Language language, const CaptionRow& row);
QStringList monthNames(Language language);

} // namespace varen::i18n
