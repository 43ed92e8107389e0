// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/boxtext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace varen::core {

QString boxText(const QPlainTextEdit& box)
{
    // The raw text separates the box's lines with paragraph separators and keeps every other
    // character as it is.
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

} // namespace varen::core
