// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace varen::core {

// Data files are Windows-1252 text, so they move between installations. Text that does not fit
// in that code page is written as UTF-8 behind a byte-order mark; readers accept both forms.
bool fitsWindows1252(const QString& text);
QByteArray encodeText(const QString& text);
QString decodeText(const QByteArray& bytes);
// False when the bytes claim UTF-8 (a byte-order mark) but are not: decoding them would replace
// what cannot be read, and writing the text back would lose the original bytes.
bool decodesExactly(const QByteArray& bytes);

// Byte-exact Windows-1252 (the five unassigned bytes map to the C1 controls of the same number,
// so every byte survives a round trip). Characters outside the code page become '?'.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

// Files and every specified position or length use CR LF line breaks; Qt's text widgets use LF.
// These two convert at the window boundary. A lone CR or LF read from a file becomes one break.
QString toWidgetText(const QString& fileText);
QString toFileText(const QString& widgetText);
// A position in widget text (LF breaks) as a position in file text (CR LF breaks), and back.
int toFilePosition(const QString& widgetText, int widgetPosition);
int toWidgetPosition(const QString& widgetText, int filePosition);

} // namespace varen::core
