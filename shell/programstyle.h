// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace varen::shell {

// The desktop's own style, but for the arrows of a menu bar or tool bar too narrow for its items:
// the style reads those from picture files, which loads the library of every picture format the
// system has installed. The menu bar makes its arrow as it is made, at every start, and the window
// is wide enough never to show it; so the program draws the arrows instead, when they are shown.
class ProgramStyle final : public QProxyStyle {
public:
    // Over the style the application has now: the desktop's, or the one chosen with -style.
    ProgramStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace varen::shell
