// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/contentlines.h"

#include <QDate>

namespace varen::exchange {

using enum contacts::ContactField;

// Both LF and CR LF line ends are taken, and `raw` keeps the exact original characters so a patch
// can copy untouched lines unchanged; empty text gives no lines.
QList<CardLine> unfoldCard(const QString& text)
{
    // A line that starts with a space or a tab continues the one before.
    QList<CardLine> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype end = text.indexOf(u'\n', at);
        // `next` is just past the newline, or the end of the text when the last line has no line
        // end, so a final unterminated line is still taken.
        const qsizetype next = end < 0 ? text.size() : end + 1;
        const QString raw = text.mid(at, next - at);
        // Only the last LF and then one CR are removed; a CR elsewhere in the line stays in
        // `text`.
        QString line = raw.endsWith(u'\n') ? raw.chopped(1) : raw;
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A continuation drops only its first space or tab; a folded line with nothing before it
        // is kept as a line of its own, leading space included.
        if ((line.startsWith(u' ') || line.startsWith(u'\t')) && !lines.isEmpty()) {
            lines.last().text += line.mid(1);
            lines.last().raw += raw;
        } else {
            lines << CardLine{line, raw};
        }
        at = next;
    }
    // Quoted-printable values of version 2.1 continue with a soft line break ("=" at the end).
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        while (i + 1 < lines.size() && lines[i].text.contains(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive)
               && lines[i].text.endsWith(u'=')) {
            // The loop repeats while the joined line still ends in "=", so a value broken over
            // several soft breaks joins into one line; the test looks for the encoding name
            // anywhere in the line, value included.
            const CardLine next = lines.takeAt(i + 1);
            // Example: "NOTE;ENCODING=QUOTED-PRINTABLE:ab=" followed by "cd" becomes
            // "NOTE;ENCODING=QUOTED-PRINTABLE:abcd", and both raw forms are kept in order.
            lines[i].text = lines[i].text.chopped(1) + next.text;
            lines[i].raw += next.raw;
        }
    return lines;
}

// Example: "a;b\r\nc" becomes "a\;b\nc" (a backslash and n); the CR is dropped, so CR LF and LF
// both give one escaped newline.
QString escapeText(const QString& value)
{
    QString escaped;
    for (const QChar c : value) {
        if (c == u'\\' || c == u',' || c == u';')
            escaped += u'\\';
        if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c != u'\r')
            escaped += c;
    }
    return escaped;
}

// Any escaped character stands for itself except n or N, which gives a newline; a lone backslash
// at the very end is kept as it is. It undoes escapeText.
QString unescapeText(QStringView value)
{
    QString plain;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            plain += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else {
            plain += value[i];
        }
    }
    return plain;
}

// The character after a backslash is skipped, so "\;" never splits. The parts are views into
// `value`, which must outlive them. "a;;b" gives three parts, and an empty value gives one empty
// part.
QList<QStringView> splitStructured(QStringView value)
{
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\')
            ++i;
        else if (value[i] == u';') {
            parts << value.mid(start, i - start);
            start = i + 1;
        }
    }
    parts << value.mid(start);
    return parts;
}

void appendFolded(QByteArray& out, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype at = 0;
    // The first line may hold 75 octets; each continuation holds 74, because its leading space
    // counts toward the 75.
    int room = 75;
    while (bytes.size() - at > room) {
        qsizetype cut = at + room;
        // Stepping back over UTF-8 continuation bytes (10xxxxxx) keeps each character whole.
        // Example: a 160-octet ASCII line goes out as 75, 74 and 11 octets.
        while (cut > at && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(at, cut - at);
        out += "\r\n ";
        at = cut;
        room = 74;
    }
    out += bytes.mid(at);
    out += "\r\n";
}

// With no colon, or a colon at the start (no name), there is no property.
std::optional<Property> parseLine(const QString& line)
{
    // The colon that ends the name and parameters is the first one outside quotes.
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon <= 0)
        return std::nullopt;
    Property property;
    property.head = line.left(colon);
    property.value = line.mid(colon + 1);
    QStringList head = line.left(colon).split(u';');
    // A group such as "item1.TEL" gives the name "TEL".
    property.name = head.takeFirst().section(u'.', -1).trimmed().toUpper();
    for (const QString& parameter : head) {
        const qsizetype equals = parameter.indexOf(u'=');
        // A bare parameter (vCard 2.1 "TEL;CELL") counts as a TYPE value.
        const QString key = equals < 0 ? QStringLiteral("TYPE") : parameter.left(equals).trimmed().toUpper();
        QString values = equals < 0 ? parameter : parameter.mid(equals + 1);
        values.remove(u'"');
        // A PREF that is not a number gives 0, like no PREF. A QUOTED-PRINTABLE encoding is
        // recorded among the types as "quoted-printable".
        if (key == QStringLiteral("TYPE"))
            for (const QString& type : values.split(u',', Qt::SkipEmptyParts))
                property.types << type.trimmed().toLower();
        else if (key == QStringLiteral("PREF"))
            property.preference = values.toInt();
        else if (key == QStringLiteral("ENCODING")
                 && values.compare(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0)
            property.types << QStringLiteral("quoted-printable");
    }
    return property;
}

QString fieldHead(contacts::ContactField field)
{
    const char* head = contacts::traitsOf(field).cardHead;
    // A field with no head of its own gives an empty string.
    return head ? QString::fromLatin1(head) : QString();
}

// Example: "Ana María" gives "N:;Ana María;;;", with the whole name in the given-name slot.
QString structuredNameLine(const QString& name) { return QStringLiteral("N:;") + escapeText(name) + QStringLiteral(";;;"); }

QString birthdayLine(const QString& birthday)
{
    const QDate date = QDate::fromString(birthday, Qt::ISODate);
    // The length test keeps only the yyyy-MM-dd form: "1985-04-12" gives "BDAY:19850412", and "12
    // de abril" gives "BDAY;VALUE=text:12 de abril".
    if (birthday.size() == 10 && date.isValid())
        return QStringLiteral("BDAY:") + date.toString(QStringLiteral("yyyyMMdd"));
    return QStringLiteral("BDAY;VALUE=text:") + escapeText(birthday);
}

QString addressValue(const QStringList& keptLeading, const QStringList& fields)
{
    QStringList parts = keptLeading;
    // `fields` is indexed by the field's value; a field it lacks gives an empty part.
    // `keptLeading` goes in unchanged, since it is already escaped.
    for (const contacts::ContactField part : contacts::addressFields)
        parts << escapeText(fields.value(part));
    return parts.join(u';');
}

} // namespace varen::exchange
