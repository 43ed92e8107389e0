#pragma once

#include "core/messagebox.h"

#include <QString>

#include <optional>

class QWidget;

namespace varen::core {

// Everything that waits on a person; tests hand the windows a scripted implementation.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box; an empty title shows the program's title.
    virtual MessageAnswer message(QWidget* parent, const QString& text, const QString& title = {},
                                  MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None)
        = 0;
    // An input box; nothing when the user cancels.
    virtual std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                         const QString& defaultText = {})
        = 0;
};

} // namespace varen::core
