// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/statuspanels.h"

#include "core/textcodec.h"

namespace varen::shell {

using namespace core;

std::array<QString, 5> statusPanels(const NoteCaret* openNote, const QDateTime& now, const QLocale& locale)
{
    // Without an open note the first three panels read "0"; the date and time panels are always
    // filled.
    std::array<QString, 5> panels{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    if (openNote) {
        const QString& text = openNote->widgetText;
        // Each LF counts twice, as a stored line break: "ab", a break and "cd" make 5 characters
        // and give 6.
        panels[0] = QString::number(text.size() + text.count(u'\n'));
        panels[1] = QString::number(toFilePosition(text, openNote->widgetPosition));
        panels[2] = QStringLiteral("%1:%2").arg(openNote->line).arg(openNote->lineCount);
    }
    panels[3] = locale.toString(now.date(), QStringLiteral("ddd dd-MMM-yyyy"));
    panels[4] = now.time().toString(QStringLiteral("hh:mm:ss"));
    return panels;
}

} // namespace varen::shell
