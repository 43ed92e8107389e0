// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace varen::core {

// The accessibility interface of a tab strip (QTabBar): its tabs say they are selected when they
// are the current one, and focused only while the strip itself has the focus. (Qt's own says the
// current tab is focused wherever the focus is, so a screen reader heard the Note tab focused
// while the user typed in the note.) An accessibility factory, installed with the program's roles.
QAccessibleInterface* tabStrips(const QString& className, QObject* object);

} // namespace varen::core
