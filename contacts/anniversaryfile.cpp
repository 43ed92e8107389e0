// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/anniversaryfile.h"

#include "core/filehelpers.h"
#include "core/textcodec.h"
#include "core/textfile.h"

#include <QFile>

namespace varen::contacts {

// Trimming first means a text of only spaces counts as empty, so it deletes the day's file instead
// of storing an empty one.
core::WriteOutcome storeAnniversary(const QString& path, const QString& text)
{
    const QString trimmed = core::trimSpaces(text);
    if (!trimmed.isEmpty())
        return core::writeFileAtomically(path, core::encodeText(trimmed));
    QFile file(path);
    // A file that does not exist counts as success, because the outcome reports whether the day
    // now has no anniversary, not whether a removal took place.
    if (!file.exists() || file.remove())
        return {true, {}};
    return {false, file.errorString()};
}

std::optional<QString> readAnniversary(const QString& path)
{
    const core::TextFileReading reading = core::readTextFile(path, largestAnniversaryBytes);
    // Any status other than Read, such as too large or undecodable, gives nothing, so the list and
    // the search skip that file.
    if (reading.status != core::TextFileReading::Status::Read)
        return std::nullopt;
    return reading.text;
}

QString anniversaryListText(const QString& folder, const QString& title, bool monthFirst)
{
    QString list = title.toUpper() + QStringLiteral("\r\n\r\n");
    for (const QString& name : core::listDataFiles(folder)) {
        const std::optional<QString> text = readAnniversary(folder + name);
        if (!text)
            continue;
        // A name such as "0214.dat" gives month "02" and day "14": "02-14" with month first,
        // "14/02" otherwise.
        const QString month = name.left(2);
        const QString day = name.mid(2, 2);
        const QString date = monthFirst ? month + u'-' + day : day + u'/' + month;
        list += QStringLiteral("<< ") + date + QStringLiteral(" >>\r\n") + *text + QStringLiteral("\r\n");
    }
    return list;
}

QList<FoundAnniversary> findAnniversaries(const QString& folder, const QString& term)
{
    QList<FoundAnniversary> found;
    const QString wanted = term.toUpper();
    for (const QString& name : core::listDataFiles(folder)) {
        const std::optional<QString> text = readAnniversary(folder + name);
        if (!text)
            continue;
        // Both sides are in capitals, so the match ignores case, and the capitalised text is what
        // each found entry carries.
        const QString upper = core::trimSpaces(*text).toUpper();
        if (upper.contains(wanted))
            found.append({name, upper});
    }
    return found;
}

} // namespace varen::contacts
