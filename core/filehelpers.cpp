// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filehelpers.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace varen::core {

namespace {

bool hasWildcard(const QString& text) { return text.contains(u'*') || text.contains(u'?'); }

// A case-folded glob match in which '?' takes any one character and '*' any run. On a mismatch,
// the last '*' swallows one more character and matching resumes after it. For example, "a*c"
// against "abbc": the star starts empty, 'b' fails, so the star grows to "b" and then "bb", and
// the final 'c' matches.
bool matchFrom(QStringView name, QStringView pattern)
{
    // Iterative glob match with one backtrack point for the last '*'.
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern can match nothing, so "abc*" matches "abc".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool readsAsNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

bool matchesNamePattern(const QString& name, const QString& pattern)
{
    if (matchFrom(name, pattern))
        return true;
    // "name.*" also matches "name" without any extension.
    return pattern.endsWith(QStringLiteral(".*")) && !name.contains(u'.') && matchFrom(name, pattern.chopped(2));
}

// Wildcards count only in the last part of the path. Without them, the path is simply tested for
// existence.
bool fileExists(const QString& pathOrPattern)
{
    if (pathOrPattern.isEmpty())
        return false;
    const QFileInfo info(pathOrPattern);
    const QString pattern = info.fileName();
    if (!hasWildcard(pattern))
        return info.exists();
    const QDir folder = info.dir();
    if (!folder.exists() || pattern.isEmpty())
        return false;
    // Folders, hidden and system entries count here, unlike in listDataFiles. So a folder named
    // "x.dat" makes "*.dat" true.
    const QStringList entries
        = folder.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    return std::any_of(entries.begin(), entries.end(), [&](const QString& name) { return matchesNamePattern(name, pattern); });
}

// Both the ".dat" ending and "item" are compared with letter case counting, so "ITEM1.dat" and
// "item1.DAT" are not kept.
bool keptAsDataFileName(const QString& name)
{
    if (!name.endsWith(QStringLiteral(".dat"))) // which also matches "*.dat"
        return false;
    const QStringView head = QStringView(name).left(4);
    if (head.size() == 4 && std::all_of(head.begin(), head.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return true; // the usual date key, without reading it as a number
    // The head is trimmed before it is read, so "-1.5.dat" and " 12 x.dat" are kept because their
    // heads read as numbers.
    return head == QStringLiteral("item") || readsAsNumber(head.toString());
}

QStringList listDataFiles(const QString& folder, bool noSort)
{
    QStringList kept;
    const QDir dir(folder);
    if (!dir.exists())
        return kept;
    // Only files are listed, and without QDir::Hidden hidden ones are left out.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (keptAsDataFileName(name))
            kept << name;
    }
    // Sorting by character code puts digits before letters, so "20240105.dat" comes before
    // "item1.dat".
    if (!noSort)
        std::sort(kept.begin(), kept.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive) < 0; });
    return kept;
}

int daysInMonth(int month, int year)
{
    switch (month) {
    // Gregorian leap rule: 2024 and 2000 give 29, while 1900 gives 28.
    case 2: return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 29 : 28;
    // The months of 31 days on one line.
    // clang-format off
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    // clang-format on
    default: return 30;
    }
}

// Only U+0020 is stripped, unlike QString::trimmed. "  a\t " gives "a\t", and a text of spaces
// alone gives an empty one.
QString trimSpaces(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace varen::core
