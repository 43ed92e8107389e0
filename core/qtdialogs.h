// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/dialogs.h"

namespace varen::core {

// The dialogs a person answers: Qt's message and input boxes.
class QtDialogs final : public Dialogs {
public:
    // Used as the title of every box whose title argument is empty.
    explicit QtDialogs(QString applicationTitle) : applicationTitle_(std::move(applicationTitle)) {}
    MessageAnswer message(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                          MessageIcon icon) override;
    // Returns nothing when the box is cancelled; an accepted box returns its text, which may be
    // empty.
    std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    // The filter is turned into Qt's form by qtFileFilter. An empty choice, a cancel among them,
    // gives nothing.
    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& suggestedPath) override;
    std::optional<quint32> color(QWidget* parent, quint32 initial) override;
    std::optional<FontChoice> font(QWidget* parent, const FontChoice& initial) override;

private:
    // Set once, at construction.
    QString applicationTitle_;
};

} // namespace varen::core
