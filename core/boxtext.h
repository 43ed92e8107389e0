// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPlainTextEdit;

namespace varen::core {

// The text of a multi-line box exactly as it holds it, line breaks as LF. The box's own
// toPlainText() turns a no-break space into a space and a line separator (U+2028) into a line
// break, which a save would store for good: a no-break space typed by the user, or the second
// byte of "à" in a UTF-8 note read as the code page, would be lost.
QString boxText(const QPlainTextEdit& box);

} // namespace varen::core
