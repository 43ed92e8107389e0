// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFont>

namespace varen::test {

// The desktop's type size as a window test wants it, for as long as the object lives: the
// application font at `points` (0 keeps it), the one before given back at the end.
class DesktopFont {
public:
    explicit DesktopFont(qreal points) : before_(QApplication::font())
    {
        if (points <= 0)
            return;
        QFont sized = before_;
        sized.setPointSizeF(points);
        QApplication::setFont(sized);
    }
    ~DesktopFont() { QApplication::setFont(before_); }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

private:
    QFont before_;
};

} // namespace varen::test
