#pragma once

#include "core/messagebox.h"

#include <QString>

class QWidget;

namespace varen::core {

// Everything that waits on a person; tests hand the windows a scripted implementation.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box; an empty title shows the program's title.
    virtual MessageAnswer message(QWidget* parent, const QString& text, const QString& title = {},
                                  MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None) = 0;
};

class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QString applicationTitle) : applicationTitle_(std::move(applicationTitle)) {}
    MessageAnswer message(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                          MessageIcon icon) override;

private:
    QString applicationTitle_;
};

} // namespace varen::core
