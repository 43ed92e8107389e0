// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "i18n/language.h"

#include <QObject>

#include <array>

class QAction;

namespace varen::i18n {

// The five language commands of the main window: the choice is stored, the language installed,
// its menu item checked, and the window's texts and month drawn again in it.
class LanguageCommands final : public QObject {
    Q_OBJECT
public:
    // `items` are the five language items in the order of the languages.
    LanguageCommands(core::Environment& environment, core::MainWindowAccess& window,
                     const std::array<QAction*, languageCount>& items, QObject* parent);

    void chooseLanguage(Language language);
    void menusIdiomas(); // every language item unchecked
    void applyCaptions();
    // The stored language at start: stored as Spanish when missing; a value that is no language
    // changes nothing.
    void applyStoredLanguage();

private:
    core::Environment& environment_;
    core::MainWindowAccess& window_;
    std::array<QAction*, languageCount> items_;
};

} // namespace varen::i18n
