// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>

namespace varen::shell {

// The five status bar panels: note length, caret position, caret line ":" line count (counted as
// stored, a line break being two characters), the date "ddd dd-MMM-yyyy" and the time.
struct NoteCaret {
    QString widgetText; // the note box's text, LF breaks
    int widgetPosition = 0;
    int line = 1;      // 1-based line of the caret as the box shows it
    int lineCount = 1; // lines as the box shows them, each line of a wrapped paragraph counting
};

std::array<QString, 5> statusPanels(const NoteCaret* openNote, const QDateTime& now, const QLocale& locale);

} // namespace varen::shell
