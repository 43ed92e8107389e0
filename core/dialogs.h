// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messagebox.h"

#include <QString>

#include <optional>

class QWidget;

namespace varen::core {

// What a font dialog chooses: the face, its size in points, the four styles and the text colour
// (a number as stored: 24 bits, red in the low byte).
struct FontChoice {
    QString name;
    double pointSize = 0; // 0: none chosen yet
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint32 color = 0;

    bool operator==(const FontChoice&) const = default;
};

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
    // The file dialogs; nothing when the user cancels. A filter is written "Description|*.EXT",
    // several pairs joined by "|"; an empty one offers every file.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& suggestedPath)
        = 0;
    // The colour dialog, starting from `initial`; nothing when the user cancels. Colours are
    // numbers as stored: 24 bits, red in the low byte.
    virtual std::optional<quint32> color(QWidget* parent, quint32 initial) = 0;
    // The font dialog with its effects (underline, strikethrough, colour), starting from `initial`;
    // nothing when the user cancels.
    virtual std::optional<FontChoice> font(QWidget* parent, const FontChoice& initial) = 0;
};

// "Description|*.EXT|Other|*.a;*.b" as a Qt file-dialog filter: "Description (*.EXT *.ext);;Other (*.a *.b)".
// Patterns match either case, as they do on the platform the files came from.
QString qtFileFilter(const QString& filter);

} // namespace varen::core
