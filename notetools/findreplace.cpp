// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/findreplace.h"

#include <QStringView>

namespace varen::notetools {

int lookUp(const QString& text, const QString& findText, int start)
{
    if (findText.isEmpty() || start < 1 || start > text.size() + 1)
        return 0;
    const qsizetype at = QStringView(text).indexOf(QStringView(findText), start - 1, Qt::CaseSensitive);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

ReplaceAllResult replaceAll(const QString& text, const QString& findText, const QString& replaceText, int start, int limit)
{
    ReplaceAllResult result;
    if (findText.isEmpty()) {
        result.text = text;
        return result;
    }
    const qsizetype growth = replaceText.size() - findText.size();
    QString out;
    out.reserve(growth > 0 ? std::min<qsizetype>(text.size() + growth * 64, limit + 64) : text.size());
    qsizetype length = text.size(); // of the note as it stands after the replacements so far
    qsizetype copied = 0;           // of `text`, already in `out`
    qsizetype from = std::max(1, start) - 1;
    // In the note being changed, the replacement made at `text` position p stands `growth` times
    // the replacements before it further on.
    while (from <= text.size()) {
        const qsizetype at = QStringView(text).indexOf(QStringView(findText), from, Qt::CaseSensitive);
        if (at < 0)
            break;
        result.found = true;
        if (length + growth > limit) {
            result.limitReached = true;
            break;
        }
        out.append(QStringView(text).mid(copied, at - copied));
        if (result.count > 0)
            result.lastFoundAt = static_cast<int>(at + result.count * growth) + 1;
        out.append(replaceText);
        copied = at + findText.size();
        from = copied;
        length += growth;
        ++result.count;
    }
    out.append(QStringView(text).mid(copied));
    result.text = std::move(out);
    return result;
}

} // namespace varen::notetools
