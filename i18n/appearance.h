// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace varen::i18n {

// The appearance values of the settings key: their defaults, and how a stored text becomes what
// is shown. A text that cannot be used gives the default; the stored text itself is never changed.

inline constexpr double defaultDaySize = 10;
inline constexpr double defaultNoteSize = 12;
inline constexpr double largestDaySize = 12;   // the day numbers are never drawn larger
inline constexpr double largestPointSize = 72; // the largest size the font dialog offers

// A point size as stored ("10", "10.5"): a number from 1 to largestPointSize, or nothing.
std::optional<double> pointSizeFromText(const QString& text);
// The size of the day numbers: the stored size capped at 12; the default when none can be used.
double daySizeFromText(const QString& text);
double noteSizeFromText(const QString& text);
// A size chosen in the font dialog, as it is stored and used.
double chosenDaySize(double chosen);
double chosenNoteSize(double chosen);
QString sizeText(double size); // "10", "10.5"

// The four note styles: "0" or "False" off, "True" or any other number on; anything else off.
bool styleFromText(const QString& text);
QString styleText(bool on); // "True" or "False", as the note font command stores them

// A background picture's name is taken when it ends, in any letter case, in ICO, JPG, BMP, WMF,
// GIF or JPEG, or in PNG, which the program shows as well.
bool acceptedPictureName(const QString& path);
// The stored "FotoFondo": the picture's path, or nothing for "0" or no value.
std::optional<QString> storedPicturePath(const QString& text);

// The desktop's start-at-login entry that starts `program` on the data root `root`; the root is
// named in the command only when it is not the default one.
QByteArray autostartEntryText(const QString& program, const QString& root, bool rootIsDefault);
// One argument of a desktop entry's Exec line: quoted, with the escapes of the desktop entry format.
QString desktopEntryArgument(const QString& argument);

} // namespace varen::i18n
