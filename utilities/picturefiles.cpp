// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/picturefiles.h"

#include <QDir>

#include <array>

namespace varen::utilities {

namespace {

// 15 twips per pixel, so a picture 200 pixels wide is 3000 twips wide.
constexpr int twipsPerPixel = 15;
constexpr int widestBox = 12000;
constexpr int highestBox = 9000;
constexpr int narrowestWindow = 5000;
constexpr int captionAllowance = 400;

// "\040" and the like, as the kernel writes blanks and backslashes in mount points.
QString decodeMountPoint(const QByteArray& field)
{
    QByteArray decoded;
    for (qsizetype k = 0; k < field.size(); ++k) {
        // An escape needs the backslash and three characters after it. The condition asks that
        // index k + 3 exists, so a backslash among the last three bytes is copied as it stands.
        if (field[k] == '\\' && k + 3 < field.size()) {
            bool ok = false;
            // The three characters are read as octal: "040" gives 32, a space. A zero code, or
            // characters that are not octal digits such as "\abc", leave the backslash in the text
            // as written.
            const int code = field.mid(k + 1, 3).toInt(&ok, 8);
            if (ok && code > 0 && code < 256) {
                decoded += static_cast<char>(code);
                // Skips the three digits; the loop's ++k then steps past the last one.
                k += 3;
                continue;
            }
        }
        decoded += field[k];
    }
    // Escaped bytes are gathered as bytes first and read as UTF-8 only here, so a name with
    // non-ASCII letters, escaped byte by byte, comes back whole.
    return QString::fromUtf8(decoded);
}

bool removableMedium(const QString& mountPoint)
{
    for (const char* folder : {"/media/", "/mnt/", "/run/media/"})
        if (mountPoint.startsWith(QString::fromLatin1(folder)) && mountPoint.size() > static_cast<qsizetype>(qstrlen(folder)))
            return true;
    return false;
}

} // namespace

QStringList picturePatterns()
{
    return {QStringLiteral("*.gif"), QStringLiteral("*.jpg"),  QStringLiteral("*.ico"),
            QStringLiteral("*.wmf"), QStringLiteral("*.bmp"),  QStringLiteral("*.cur"),
            QStringLiteral("*.jpe"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")};
}

QString joinPicturePath(const QString& folder, const QString& fileName)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + fileName;
    return folder + u'/' + fileName;
}

QStringList mountedDrives(const QByteArray& mountTable, const QString& home)
{
    // The root always comes first, whatever the mount table holds.
    QStringList drives{QStringLiteral("/")};
    // The home folder is added in its cleaned form ("/home/user/" becomes "/home/user"), but not
    // when it cleans to "/", which would list the root twice.
    if (!home.isEmpty() && QDir::cleanPath(home) != QStringLiteral("/"))
        drives << QDir::cleanPath(home);
    QStringList media;
    for (const QByteArray& line : mountTable.split('\n')) {
        // simplified() folds runs of blanks into one space, so field 1 is the mount point. The
        // empty line after the final newline has fewer than two fields and is skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        const QString mountPoint = decodeMountPoint(fields[1]);
        // A medium that is also the home folder stays in its place among the first entries.
        if (removableMedium(mountPoint) && !drives.contains(mountPoint))
            media << mountPoint;
    }
    media.sort();
    // A medium mounted twice is listed once; the sort keeps the media in name order.
    media.removeDuplicates();
    return drives + media;
}

FullView fullView(QSize pixels, const QString& fileName)
{
    FullView view;
    // A picture of 200 x 100 pixels is 3000 x 1500 twips.
    const int width = pixels.width() * twipsPerPixel;
    const int height = pixels.height() * twipsPerPixel;
    // The picture's own size in pixels: the twips worked back through 15.05 and 15.06 would say
    // 199 x 99 for a picture of 200 x 100.
    view.tooltip = QStringLiteral("Imagen : %1 - ancho %2 alto %3").arg(fileName).arg(pixels.width()).arg(pixels.height());
    // A picture 1000 pixels wide is 15000 twips wide, so its box is cut to 12000.
    view.boxWidth = std::min(width, widestBox);
    view.boxHeight = std::min(height, highestBox);
    view.windowWidth = view.boxWidth;
    view.windowHeight = view.boxHeight + captionAllowance;
    // For 200 x 100 pixels the box is 3000 x 1500 twips and the window 5000 x 1900. The box starts
    // at (5000 - 3000) / 2 = 1000.
    if (view.boxWidth < narrowestWindow) {
        view.windowWidth = narrowestWindow;
        view.boxLeft = (narrowestWindow - view.boxWidth) / 2;
    }
    return view;
}

QString diskRequest(int language)
{
    static const std::array<const char*, 5> texts{"Inserte Diskette", "Insert Diskette", "Insérez le Diskette",
                                                  "Inserisca Diskette", "Insira Diskette"};
    // A negative language, or one past 4, falls back to index 0.
    return QString::fromUtf8(texts[language >= 0 && language < static_cast<int>(texts.size()) ? language : 0]);
}

} // namespace varen::utilities
