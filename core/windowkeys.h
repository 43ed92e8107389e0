// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

#include <functional>
#include <initializer_list>

class QPushButton;
class QWidget;

namespace varen::core {

// A button that stands outside its window: nobody sees or clicks it (nor finds it with a screen
// reader), and only its key reaches it (the window's Enter or Esc), as the organiser's small
// windows have always closed.
QPushButton* keyOnlyButton(QWidget* window, const QString& objectName, const QString& caption = {});

// Runs `action` when one of `keys` is pressed anywhere in the window, whichever control has the focus.
void onKeys(QWidget* window, std::initializer_list<Qt::Key> keys, const std::function<void()>& action);

} // namespace varen::core
