// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/appearance.h"

#include "core/settingstable.h"
#include "platform/autostart.h"

#include <QStringList>

#include <algorithm>

namespace varen::i18n {

// The trimmed text must read as a number from 1 to 72; the range test is negated, so a NaN also
// fails it, because every comparison with NaN is false. " 10.5 " gives 10.5, while "0", "80" and
// "abc" give nothing.
std::optional<double> pointSizeFromText(const QString& text)
{
    bool isNumber = false;
    const double size = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !(size >= 1 && size <= largestPointSize))
        return std::nullopt;
    return size;
}

// A text that cannot be used falls back to 10 before the cap, so "20" gives 12, "100" (outside
// 1..72) gives 10 and "9" gives 9.
double daySizeFromText(const QString& text) { return chosenDaySize(pointSizeFromText(text).value_or(defaultDaySize)); }

// There is no cap beyond the 1..72 check here: "30" gives 30 and "0.5" gives the default 12.
double noteSizeFromText(const QString& text) { return pointSizeFromText(text).value_or(defaultNoteSize); }

// Only an upper cap is applied: 14 gives 12, while a size below 1 passes unchanged.
double chosenDaySize(double chosen) { return std::min(chosen, largestDaySize); }

// 0.5 gives 1, 96 gives 72 and 10.5 stays 10.5.
double chosenNoteSize(double chosen) { return std::clamp(chosen, 1.0, largestPointSize); }

// Up to six significant digits with trailing zeros dropped: 10 gives "10" and 10.5 gives "10.5".
QString sizeText(double size) { return QString::number(size, 'g', 6); }

// Text that core::booleanFromText cannot read counts as off.
bool styleFromText(const QString& text) { return core::booleanFromText(text).value_or(false); }

QString styleText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

// Only the last three or four letters are compared, after upper-casing the whole path, so "a.Png"
// and "b.jpeg" both pass.
bool acceptedPictureName(const QString& path)
{
    static const QStringList threeLetters{QStringLiteral("ICO"), QStringLiteral("JPG"), QStringLiteral("BMP"),
                                          QStringLiteral("WMF"), QStringLiteral("GIF"), QStringLiteral("PNG")};
    const QString upper = path.toUpper();
    return threeLetters.contains(upper.right(3)) || upper.right(4) == QStringLiteral("JPEG");
}

// Any other text is returned unchanged, even a path to a file that no longer exists;
// applyBackgroundPicture finds that out when it shows the picture.
std::optional<QString> storedPicturePath(const QString& text)
{
    if (text.isEmpty() || text == QStringLiteral("0"))
        return std::nullopt;
    return text;
}

QString desktopEntryArgument(const QString& argument)
{
    // Inside the quotes a backslash escapes ", `, $ and itself; then the file's own string escapes
    // apply to the whole value (a backslash doubled again, line breaks and tabs written out), and a
    // percent sign, which would start a field code, is doubled.
    QString quoted;
    // First pass: for a"b% this gives a\"b%.
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    QString escaped;
    // The enclosing quotes are added before the second pass, so they stay single, while each
    // backslash from the first pass is doubled: a\"b% becomes "a\\"b%%".
    for (const QChar c : u'"' + quoted + u'"') {
        switch (c.unicode()) {
        case u'\\': escaped += QStringLiteral("\\\\"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        case u'\r': escaped += QStringLiteral("\\r"); break;
        case u'\t': escaped += QStringLiteral("\\t"); break;
        case u'%': escaped += QStringLiteral("%%"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QByteArray autostartEntryText(const QString& program, const QString& root, bool rootIsDefault)
{
    // The program and the VAREN_ROOT assignment are each quoted as a separate argument, so spaces
    // in either path stay inside one argument.
    QString command = desktopEntryArgument(program);
    // For root /data this gives Exec=env "VAREN_ROOT=/data" followed by the quoted program; with
    // the default root the Exec line is only the quoted program.
    if (!rootIsDefault)
        command = QStringLiteral("env ") + desktopEntryArgument(QStringLiteral("VAREN_ROOT=") + root) + u' ' + command;
    // The line from platform::autostartRootLine comes after the autostart flag, and one more
    // newline ends the text.
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Varen's Calendar\nExec=") + command
        + QStringLiteral("\nX-GNOME-Autostart-enabled=true\n") + platform::autostartRootLine(root) + u'\n';
    return text.toUtf8();
}

} // namespace varen::i18n
