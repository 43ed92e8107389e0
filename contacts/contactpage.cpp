// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/contactpage.h"

#include "core/filehelpers.h"

#include <array>

namespace varen::contacts {

namespace {

const QString lineBreak = QStringLiteral("\r\n");

QString marker(int field) { return QChar(u'a' + field) + QStringLiteral("="); }

// The line that starts at `from`, without its line end, and where the next one starts.
QStringView lineAt(const QString& content, qsizetype from, qsizetype* next)
{
    qsizetype end = content.indexOf(u'\n', from);
    *next = end < 0 ? content.size() : end + 1;
    if (end < 0)
        end = content.size();
    if (end > from && content[end - 1] == u'\r')
        --end;
    return QStringView(content).mid(from, end - from);
}

QString trimmedSpaces(QStringView value) { return core::trimSpaces(value.toString()); }

} // namespace

QList<ContactRecord> parseContactPage(const QString& content)
{
    QList<ContactRecord> records;
    qsizetype next = 0;
    for (qsizetype at = 0; at < content.size(); at = next) {
        const QStringView line = lineAt(content, at, &next);
        if (line.startsWith(u'['))
            records.append({line.size() >= 2 ? line.mid(1, line.size() - 2).toString() : QString(), at, next});
    }
    return records;
}

QStringList contactFields(const QString& content, const ContactRecord& record, bool asStored)
{
    QStringList values(contactFieldCount);
    qsizetype next = 0;
    const QStringView line = lineAt(content, record.fieldStart, &next);
    if (record.fieldStart >= content.size() || line.startsWith(u'[') || line.trimmed().isEmpty())
        return values;
    // Each marker is looked for after the one before; a missing one leaves its value empty.
    std::array<qsizetype, contactFieldCount> starts{};
    qsizetype from = 0;
    for (int field = 0; field < contactFieldCount; ++field) {
        starts[field] = line.indexOf(marker(field), from);
        if (starts[field] >= 0)
            from = starts[field] + 2;
    }
    for (int field = 0; field < contactFieldCount; ++field) {
        if (starts[field] < 0)
            continue;
        qsizetype end = line.size();
        for (int later = field + 1; later < contactFieldCount; ++later)
            if (starts[later] >= 0) {
                end = starts[later];
                break;
            }
        const QStringView value = line.mid(starts[field] + 2, end - starts[field] - 2);
        values[field] = asStored ? value.toString() : trimmedSpaces(value);
    }
    return values;
}

QString fieldLine(const QStringList& values)
{
    QString line;
    for (int field = 0; field < contactFieldCount; ++field)
        line += marker(field) + values.value(field);
    return line;
}

QString withFieldsSaved(const QString& content, const QList<ContactRecord>& records, int index, const QStringList& values)
{
    // Spaces ending the page are dropped, but never from a header line: a header's last character
    // is cut off as its closing bracket, so trimming it would rename the contact.
    QString kept = content;
    while (kept.endsWith(u' ') && kept.size() > records.last().fieldStart)
        kept.chop(1);
    const ContactRecord& record = records.at(index);
    QString saved = kept.left(record.fieldStart);
    if (!saved.endsWith(u'\n')) { // a header on the page's last line, without its line end
        if (saved.endsWith(u'\r'))
            saved.chop(1);
        saved += lineBreak;
    }
    saved += fieldLine(values);
    if (index + 1 < records.size())
        saved += lineBreak + kept.mid(records.at(index + 1).headerStart);
    return saved;
}

QString withContactAdded(const QString& content, const QString& name)
{
    QString page = content;
    const bool endsInLineBreak = page.endsWith(QStringLiteral("\r\n"));
    if (endsInLineBreak || page.endsWith(QStringLiteral("\n\r")) || page.endsWith(QStringLiteral("\n\n")))
        page.chop(2);
    // A carriage return left at the end ended the last line ("[NAME]\r" or "[NAME]\r\n\n"): kept,
    // the line break added after it would make it part of the name.
    if (!endsInLineBreak && page.endsWith(u'\r'))
        page.chop(1);
    if (!page.isEmpty())
        page += lineBreak;
    return page + u'[' + name + u']' + lineBreak + fieldLine({}) + lineBreak;
}

QString withContactDeleted(const QString& content, const QList<ContactRecord>& records, int index)
{
    const QString before = content.left(records.at(index).headerStart);
    if (index + 1 < records.size())
        return before + content.mid(records.at(index + 1).headerStart);
    // The contacts before it stay; the page had only this one when none is before it.
    return index > 0 ? before : QString();
}

QChar pageLetterOf(const QString& upperName)
{
    if (upperName.isEmpty())
        return {};
    static const std::array<std::pair<const char16_t*, char16_t>, 7> foldings{{
        {u"Ç", u'C'},
        {u"ÄÅÆÁÂÀÃ", u'A'},
        {u"Ñ", u'N'},
        {u"ÉÊËÈ", u'E'},
        {u"ÍÎÏÌ", u'I'},
        {u"ÖÓÔÒÕ", u'O'},
        {u"ÜÚÛÙ", u'U'},
    }};
    const QChar first = upperName.front();
    for (const auto& [accented, plain] : foldings)
        if (QStringView(accented).contains(first))
            return QChar(plain);
    return first;
}

bool fitsInField(const QString& value)
{
    for (const QChar c : value)
        if (c == u'=' || c == u'[' || c == u']' || c == u'\r' || c == u'\n')
            return false;
    return true;
}

QString phonesText(const QStringList& pageContents)
{
    QStringList blocks;
    for (const QString& content : pageContents) {
        const qsizetype open = content.indexOf(u'[');
        if (open < 0 || !content.contains(u']') || open + 1 >= content.size())
            continue;
        blocks << QStringLiteral("[ *** ") + content[open + 1] + QStringLiteral(" *** ]");
        for (const ContactRecord& record : parseContactPage(content)) {
            QString block = u'[' + record.name + u']';
            const QStringList values = contactFields(content, record, true);
            for (const ContactField field : allContactFields)
                block += lineBreak + QString::fromUtf8(traitsOf(field).printoutLabel) + values[field];
            blocks << block;
        }
    }
    return blocks.join(QStringLiteral("\r\n\r\n"));
}

} // namespace varen::contacts
