// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/contentlines.h"
#include "exchange/vcard.h"

#include <QDate>
#include <QMap>

namespace varen::exchange {

using enum contacts::ContactField;

namespace {

// A line's head without the parameters that described its old value's encoding: the new value
// is plain UTF-8 text.
QString headForPlainValue(const QString& head, const QStringList& alsoDropped = {})
{
    // Parameters are split at every semicolon and the first part, the property name, stays first;
    // for example "TEL;TYPE=work;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8" comes back as
    // "TEL;TYPE=work".
    QStringList parts = head.split(u';');
    const QString name = parts.takeFirst();
    QStringList kept{name};
    for (const QString& parameter : parts) {
        const QString key = parameter.section(u'=', 0, 0).trimmed().toUpper();
        const bool bare = !parameter.contains(u'=');
        if (key == QStringLiteral("ENCODING") || key == QStringLiteral("CHARSET") || alsoDropped.contains(key)
            || (bare && parameter.trimmed().compare(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0))
            continue;
        kept << parameter;
    }
    return kept.join(u';');
}

QString birthdayWithHead(const QString& head, const QString& birthday)
{
    const QString line = birthdayLine(birthday); // "BDAY:19850412" or "BDAY;VALUE=text:..."
    // The new line's own head is cut after its four letters "BDAY", so what remains (":..." or
    // ";VALUE=text:...") follows the old head; the old VALUE is dropped so that only the new one
    // stands.
    return headForPlainValue(head, {QStringLiteral("VALUE")}) + line.mid(4);
}

// The new address line: the post office box and extended address kept unless the street changed
// (the notebook shows the three joined as its street).
QString addressLine(const Property& was, const QStringList& wasFields, const QStringList& fields)
{
    const QList<QStringView> parts = splitStructured(was.value);
    QStringList value;
    // With the street unchanged, the first three components are copied as they stood, still
    // escaped, with missing ones left empty; otherwise the box and extended address are cleared,
    // since the new street replaces all three joined.
    if (fields.value(Street) == wasFields.value(Street))
        for (int part = 0; part < 3; ++part)
            value << (part < parts.size() ? parts[part].toString() : QString());
    else
        value << QString() << QString() << escapeText(fields.value(Street));
    // The fields from City to Country are taken in enum order, which must match ADR's locality,
    // region, postal code and country components.
    for (int part = City; part <= Country; ++part)
        value << escapeText(fields.value(part));
    return headForPlainValue(was.head) + u':' + value.join(u';');
}

// Used only for a field the card has no line for, so the line gets a bare head with no parameters.
QString newLineOf(contacts::ContactField field, const QString& value)
{
    return field == Birthday ? birthdayLine(value) : fieldHead(field) + u':' + escapeText(value);
}

} // namespace

std::optional<QByteArray> patchedVCard(const QByteArray& card, const CardContact& edited)
{
    const QString text = QString::fromUtf8(card);
    // Line numbers in the sources index the lines unfoldCard() gives for the same text, which is
    // why that same text is unfolded below.
    const CardReading reading = readVCards(text);
    if (reading.contacts.size() != 1)
        return std::nullopt;
    const CardContact& was = reading.contacts.first();
    const CardSources& at = reading.sources.first();
    const QList<CardLine> lines = unfoldCard(text);
    const auto property = [&](int line) { return parseLine(lines[line].text).value_or(Property{}); };

    qsizetype end = -1;
    // The loop keeps the last END it meets, so new lines go just before the card's final END.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (property(static_cast<int>(i)).name == QStringLiteral("END"))
            end = i;
    if (end < 0)
        return std::nullopt;

    QMap<int, QString> rewritten; // line -> its new text; an empty text removes the line
    QStringList added;            // before END:VCARD
    // A known line is rewritten; a value with no line queues ifNone for adding, and an empty
    // ifNone adds nothing, so clearing a value the card never had changes nothing.
    const auto set = [&](int line, const QString& newText, const QString& ifNone) {
        if (line >= 0)
            rewritten[line] = newText;
        else if (!ifNone.isEmpty())
            added << ifNone;
    };
    if (edited.name != was.name) {
        // fn.mid(2) keeps ":" and the escaped name, so an old FN keeps its parameters except those
        // of its encoding; N is rewritten or added whenever the name changes.
        const QString fn = QStringLiteral("FN:") + escapeText(edited.name);
        set(at.fullName, at.fullName < 0 ? fn : headForPlainValue(property(at.fullName).head) + fn.mid(2), fn);
        set(at.structuredName, structuredNameLine(edited.name), structuredNameLine(edited.name));
    }
    // Unchanged fields keep their bytes; a cleared value that had a line gets an empty new text,
    // which removes that line.
    for (const contacts::ContactField field : {Phone, PhoneFax, Mobile, Mail1, Mail2, Messenger, Web, Birthday, Notes}) {
        const QString value = edited.fields.value(field);
        if (value == was.fields.value(field))
            continue;
        const int line = at.fields.value(field, -1);
        QString newText;
        if (!value.isEmpty() && line >= 0)
            newText = field == Birthday ? birthdayWithHead(property(line).head, value)
                                        : headForPlainValue(property(line).head) + u':' + escapeText(value);
        set(line, newText, value.isEmpty() ? QString() : newLineOf(field, value));
    }
    bool addressChanged = false;
    bool addressEmpty = true;
    // All address parts share one ADR line: any changed part rewrites it, and all parts empty
    // remove it.
    for (const contacts::ContactField part : contacts::addressFields) {
        addressChanged = addressChanged || edited.fields.value(part) != was.fields.value(part);
        addressEmpty = addressEmpty && edited.fields.value(part).isEmpty();
    }
    if (addressChanged) {
        // With no ADR line in the card, a new one is added with an empty box and extended address.
        const int line = at.fields.value(Street, -1);
        set(line, addressEmpty || line < 0 ? QString() : addressLine(property(line), was.fields, edited.fields),
            addressEmpty ? QString() : QStringLiteral("ADR:") + addressValue({QString(), QString()}, edited.fields));
    }

    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Added lines are written at END's index, before END itself.
        if (i == end)
            for (const QString& line : added)
                appendFolded(out, line);
        if (const auto newText = rewritten.constFind(static_cast<int>(i)); newText != rewritten.cend()) {
            if (!newText->isEmpty())
                appendFolded(out, *newText);
        } else {
            // Untouched lines are copied raw, keeping their original folding; only rewritten and
            // added lines are folded again.
            out += lines[i].raw.toUtf8();
        }
    }
    return out;
}

} // namespace varen::exchange
