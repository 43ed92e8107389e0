// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace varen::utilities {

// The image viewer's file list shows these pictures (either letter case); PNG, the pictures of
// this desktop, joins the formats the organiser always showed.
QStringList picturePatterns();

// The picture's path: the folder and the file name, with a separator between them unless the
// folder already ends in one (a drive root such as "/" or "C:\").
QString joinPicturePath(const QString& folder, const QString& fileName);

// The drives of this machine: the root, the home folder, and the file systems mounted under the
// usual folders for removable media (/media, /mnt, /run/media), read from a mount table in the
// form of /proc/self/mounts (octal escapes such as "\040" for a space are decoded). The root and
// the home first, then the media sorted, each once.
QStringList mountedDrives(const QByteArray& mountTable, const QString& home);

// The full view of a picture of `pixels`: the box, cut to 12000 x 9000 twips; the window as wide
// as the box (at least 5000 twips, the box then centred) and 400 twips higher; and the tooltip.
struct FullView {
    int boxLeft = 0; // twips
    int boxWidth = 0;
    int boxHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    QString tooltip;
};
FullView fullView(QSize pixels, const QString& fileName);

// The text of the disk request in a language (0 Spanish ... 4 Portuguese; Spanish outside them).
QString diskRequest(int language);

} // namespace varen::utilities
