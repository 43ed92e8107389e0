// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/vcard.h"

#include "contacts/contactpage.h"
#include "core/atomicfile.h"
#include "core/textcodec.h"
#include "core/textfile.h"
#include "exchange/contentlines.h"
#include "exchange/importfile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QMap>
#include <QSet>
#include <QStringDecoder>

namespace varen::exchange {

using enum contacts::ContactField;

namespace {

// The value goes to Latin-1 bytes and each "=" followed by two hex digits becomes one byte; an "="
// that is not is kept as written. For example "caf=C3=A9" gives the bytes "caf" C3 A9, read as
// UTF-8 to "café". Bytes that are not valid UTF-8 are read as Windows-1252 instead, so a lone
// "=E9" still gives "é".
QString decodeQuotedPrintable(const QString& value)
{
    QByteArray bytes;
    const QByteArray raw = value.toLatin1();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '=' && i + 2 < raw.size()) {
            bool ok = false;
            const int code = raw.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                bytes += static_cast<char>(code);
                i += 2;
                continue;
            }
        }
        bytes += raw[i];
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // The decoder is stateless and decodes the bytes in one call, so hasError covers the whole
    // value.
    return utf8.hasError() ? core::fromWindows1252(bytes) : text;
}

// A value as a field can hold it: no line break, "=", "[" or "]". Web addresses keep working with
// these written as percent escapes.
QString fitted(const QString& value, int field)
{
    // Carriage returns are dropped and line feeds become spaces for every field. Outside Web, "[",
    // "]" and "=" become "(", ")" and "-", so "a=b [x]" gives "a-b (x)". In Web they become
    // percent escapes, so "a=b [x]" gives "a%3Db %5Bx%5D".
    QString fit;
    for (const QChar c : value) {
        if (field == Web && (c == u'=' || c == u'[' || c == u']'))
            fit += c == u'=' ? QStringLiteral("%3D") : c == u'[' ? QStringLiteral("%5B") : QStringLiteral("%5D");
        else if (c == u'\r')
            continue;
        else if (c == u'\n')
            fit += u' ';
        else if (c == u'[')
            fit += u'(';
        else if (c == u']')
            fit += u')';
        else if (c == u'=')
            fit += u'-';
        else
            fit += c;
    }
    return fit;
}

// A birthday in vCard's basic date form (19850412) reads as people type a date (1985-04-12);
// anything else stays as written.
QString birthdayField(const QString& value)
{
    // Only an eight-character value that parses as a real day is rewritten: "19850412" gives
    // "1985-04-12", but "19850230" is kept as written.
    const QDate date = QDate::fromString(value, QStringLiteral("yyyyMMdd"));
    return value.size() == 8 && date.isValid() ? date.toString(Qt::ISODate) : value;
}

// Shortens text for report lines to one line of at most 60 characters: 57 of the text and then
// "...".
QString shortened(const QString& text)
{
    const QString oneLine = QString(text).replace(u'\n', u' ').remove(u'\r');
    return oneLine.size() > 60 ? oneLine.left(57) + QStringLiteral("...") : oneLine;
}

} // namespace

// Each contact becomes one vCard 4.0 block, in list order. FN and N are always written, even for
// an empty name. Every other property is written only when it has a value, and each line goes
// through appendFolded.
QByteArray writeVCards(const QList<CardContact>& contacts)
{
    QByteArray out;
    for (const CardContact& contact : contacts) {
        auto field = [&](int index) { return contact.fields.value(index); };
        auto line = [&](const QString& name, const QString& value) {
            if (!value.isEmpty())
                appendFolded(out, name + u':' + escapeText(value));
        };
        appendFolded(out, QStringLiteral("BEGIN:VCARD"));
        appendFolded(out, QStringLiteral("VERSION:4.0"));
        appendFolded(out, QStringLiteral("FN:") + escapeText(contact.name));
        appendFolded(out, structuredNameLine(contact.name));
        for (const contacts::ContactField single : {Phone, PhoneFax, Mobile, Mail1, Mail2, Messenger, Web})
            line(fieldHead(single), field(single));
        // ADR is written when any one of the address fields holds something, so that a city alone
        // still gets an address line.
        bool address = false;
        for (const contacts::ContactField part : contacts::addressFields)
            address = address || !field(part).isEmpty();
        if (address) {
            appendFolded(out, QStringLiteral("ADR:") + addressValue({QString(), QString()}, contact.fields));
        }
        if (!field(Birthday).isEmpty())
            appendFolded(out, birthdayLine(field(Birthday)));
        line(fieldHead(Notes), field(Notes));
        appendFolded(out, QStringLiteral("END:VCARD"));
    }
    return out;
}

namespace {

// Names the line by its number in the unfolded list handed to the reader, so a folded card line
// counts once.
QString outsideAnyCard(int lineNumber, const QString& line)
{
    return QCoreApplication::translate("varen::exchange::VCard", "Línea %1 fuera de toda tarjeta: %2")
        .arg(lineNumber)
        .arg(shortened(line));
}

// Reads cards line by line: what the card being read holds so far, and what was read before it.
class CardReader {
public:
    // Every line counts toward lineNumber_, blank ones too, before being skipped. An unparseable
    // line inside a card is noted for that card and prefixed with its name later; outside a card
    // it goes straight to the reading's skipped list.
    void read(const QString& line)
    {
        ++lineNumber_;
        if (line.trimmed().isEmpty())
            return;
        const std::optional<Property> property = parseLine(line);
        if (!property) {
            if (card_)
                skipped_ << QCoreApplication::translate("varen::exchange::VCard", "línea sin sentido: %1").arg(shortened(line));
            else
                reading_.skipped << outsideAnyCard(lineNumber_, line);
            return;
        }
        const QString value = property->types.contains(QStringLiteral("quoted-printable"))
            ? decodeQuotedPrintable(property->value)
            : property->value;
        // The BEGIN value is matched trimmed and in any case. A second BEGIN:VCARD before an END
        // starts a new card, and what the open card held is dropped.
        if (property->name == QStringLiteral("BEGIN")
            && value.trimmed().compare(QStringLiteral("VCARD"), Qt::CaseInsensitive) == 0) {
            begin();
        } else if (!card_) {
            reading_.skipped << outsideAnyCard(lineNumber_, line);
        } else if (property->name == QStringLiteral("END")) {
            end();
        } else {
            // Every value except VERSION is gathered, so that a card left without a name can still
            // be described in the report.
            if (property->name != QStringLiteral("VERSION"))
                values_ << unescapeText(value);
            readProperty(*property, value);
        }
    }

    // A card with no END is reported and never becomes a contact. reading_ is moved out, so the
    // reader is not meant to be used afterwards.
    CardReading finish()
    {
        if (card_)
            reading_.skipped << QCoreApplication::translate("varen::exchange::VCard",
                                                            "La última tarjeta no termina (falta END:VCARD) y no se importó.");
        return std::move(reading_);
    }

private:
    // All per-card state starts over here. Every field is empty, and each source is -1, which
    // means no line set it.
    void begin()
    {
        card_ = CardContact{QString(), QStringList(contacts::contactFieldCount)};
        fullName_.clear();
        structuredName_.clear();
        skipped_.clear();
        changed_.clear();
        values_.clear();
        sources_ = CardSources{-1, -1, QList<int>(contacts::contactFieldCount, -1)};
    }

    // The card is a contact once it has a name (a card without one is told with what it holds).
    void end()
    {
        // FN wins unless it is blank; then the name built from N is used. The name is trimmed and
        // upper-cased, then fitted by the Notes rules, so FN "ana\nruiz" is stored as "ANA RUIZ"
        // and noted as changed.
        const QString contactName = (fullName_.trimmed().isEmpty() ? structuredName_ : fullName_).trimmed().toUpper();
        const QString fitName = fitted(contactName, Notes);
        // The card's own skipped and changed notes are dropped with it, and the report describes
        // the card by its values joined with " / ".
        if (fitName.isEmpty()) {
            reading_.skipped << QCoreApplication::translate("varen::exchange::VCard",
                                                            "La tarjeta sin nombre que termina en la línea %1 no se importó: %2")
                                    .arg(lineNumber_)
                                    .arg(shortened(values_.join(QStringLiteral(" / "))));
        } else {
            if (fitName != contactName)
                changed_
                    << QCoreApplication::translate("varen::exchange::VCard", "el nombre cambiado a «%1»").arg(shortened(fitName));
            card_->name = fitName;
            reading_.contacts << *card_;
            reading_.sources << sources_;
            // The card's notes get its name as a prefix, so each report line says which contact it
            // is about.
            for (const QString& item : skipped_)
                reading_.skipped << card_->name + QStringLiteral(": ") + item;
            for (const QString& item : changed_)
                reading_.changed << card_->name + QStringLiteral(": ") + item;
        }
        // Lines up to the next BEGIN are now outside any card.
        card_.reset();
    }

    // The sources record lineNumber_ - 1, the zero-based index of the line that set each value. A
    // later FN or N replaces an earlier one.
    void readProperty(const Property& property, const QString& value)
    {
        const QString& name = property.name;
        const QStringList& types = property.types;
        const QString plain = unescapeText(value);
        if (name == QStringLiteral("FN")) {
            fullName_ = plain;
            sources_.fullName = lineNumber_ - 1;
        } else if (name == QStringLiteral("N")) {
            readStructuredName(value);
        } else if (name == QStringLiteral("TEL")) {
            // Each number to the field its type names: the office's phone and fax, the cellular,
            // the home's; another free field only when that one is taken.
            if (types.contains(QStringLiteral("cell")) || types.contains(QStringLiteral("pager")))
                storeFirstFree(name, {Mobile, Phone, PhoneFax}, plain);
            else if (types.contains(QStringLiteral("fax")) || types.contains(QStringLiteral("work")))
                storeFirstFree(name, {PhoneFax, Phone, Mobile}, plain);
            else
                storeFirstFree(name, {Phone, PhoneFax, Mobile}, plain);
        } else if (name == QStringLiteral("EMAIL")) {
            // A PREF of 2 tries the second mail field first. With two addresses and no PREF, the
            // first fills Mail1 and the second Mail2; a third has no free field and is reported.
            if (property.preference == 2)
                storeFirstFree(name, {Mail2, Mail1}, plain);
            else
                storeFirstFree(name, {Mail1, Mail2}, plain);
        } else if (name == QStringLiteral("IMPP") || name == QStringLiteral("X-MESSENGER")) {
            storeFirstFree(name, {Messenger}, plain);
        } else if (name == QStringLiteral("URL")) {
            storeFirstFree(name, {Web}, plain);
        } else if (name == QStringLiteral("ADR")) {
            readAddress(name, value);
        } else if (name == QStringLiteral("BDAY")) {
            storeFirstFree(name, {Birthday}, birthdayField(plain));
        } else if (name == QStringLiteral("NOTE")) {
            storeFirstFree(name, {Notes}, plain);
        } else if (!QStringList{QStringLiteral("VERSION"), QStringLiteral("PRODID"), QStringLiteral("UID"), QStringLiteral("REV"),
                                QStringLiteral("KIND"), QStringLiteral("SOURCE")}
                        .contains(name)) {
            skipped_ << QCoreApplication::translate("varen::exchange::VCard", "%1 no tiene campo en la libreta: %2")
                            .arg(name, shortened(plain));
        }
    }

    // N's components are family, given, additional, prefix and suffix, and the name is put
    // together as prefix, given, additional, family, suffix. For example "Ruiz;Ana;María;Dra.;"
    // gives "Dra. Ana María Ruiz". Blank components are left out.
    void readStructuredName(const QString& value)
    {
        const QList<QStringView> parts = splitStructured(value);
        QStringList given; // given names and family name, as people say them
        for (const int index : {3, 1, 2, 0, 4})
            if (index < parts.size() && !unescapeText(parts[index]).trimmed().isEmpty())
                given << unescapeText(parts[index]).trimmed();
        structuredName_ = given.join(u' ');
        sources_.structuredName = lineNumber_ - 1;
    }

    // The address fills the street, city, region, postal code and country at once, or nothing.
    void readAddress(const QString& name, const QString& value)
    {
        for (const contacts::ContactField part : contacts::addressFields)
            if (!card_->fields[part].isEmpty()) {
                skipped_ << QCoreApplication::translate("varen::exchange::VCard", "%1 sin sitio libre: %2")
                                .arg(name, shortened(unescapeText(value)));
                return;
            }
        const QList<QStringView> parts = splitStructured(value);
        QStringList street; // post office box, extended address and street
        for (int index = 0; index < 3 && index < parts.size(); ++index)
            if (!parts[index].isEmpty())
                street << unescapeText(parts[index]);
        store(name, Street, street.join(QStringLiteral(", ")));
        for (int part = City; part <= Country; ++part) {
            const qsizetype index = part - City + 3;
            store(name, contacts::ContactField(part), index < parts.size() ? unescapeText(parts[index]) : QString());
        }
    }

    // Each value is fitted for its field, and the change is noted when fitting altered it. The
    // source line is recorded even when the stored value is empty.
    void store(const QString& name, contacts::ContactField field, const QString& plain)
    {
        const QString fit = fitted(plain, field);
        if (fit != plain)
            changed_ << QCoreApplication::translate("varen::exchange::VCard", "%1 cambiado a «%2»").arg(name, shortened(fit));
        card_->fields[field] = fit;
        sources_.fields[field] = lineNumber_ - 1;
    }

    // The value goes to the first empty field of the list, in order. When all of them are taken,
    // it is reported as having no free place.
    void storeFirstFree(const QString& name, std::initializer_list<contacts::ContactField> fields, const QString& plain)
    {
        for (const contacts::ContactField field : fields)
            if (card_->fields[field].isEmpty()) {
                store(name, field, plain);
                return;
            }
        skipped_ << QCoreApplication::translate("varen::exchange::VCard", "%1 sin sitio libre: %2").arg(name, shortened(plain));
    }

    // Everything read from the cards that are finished; the members after it hold the state of the
    // open card alone.
    CardReading reading_;
    int lineNumber_ = 0;
    std::optional<CardContact> card_; // the card being read, from its BEGIN to its END
    QString fullName_;
    QString structuredName_;
    QStringList skipped_;
    QStringList changed_;
    QStringList values_; // what the card holds, to name a card that has no name
    CardSources sources_;
};

} // namespace

CardReading readVCards(const QString& text)
{
    CardReader reader;
    // Folded continuation lines are joined by unfoldCard first, so the reader only sees whole
    // property lines.
    for (const CardLine& line : unfoldCard(text))
        reader.read(line.text);
    return reader.finish();
}

// Pages A to Z are read in turn, and progress is given as 1 to 26 before each one. A missing page
// is passed over silently. A page read only in part is noted, but what was read is still exported.
// All cards are written in one call: on failure, `ok` stays false and the count stays 0.
ExchangeReport exportContacts(const QString& contactsFolder, const ExportWriter& write, const ExchangeProgress& progress)
{
    ExchangeReport report;
    QList<CardContact> contacts;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        if (progress)
            progress(letter - u'A' + 1, 26);
        const QString page = contactsFolder + QStringLiteral("item") + QChar(letter) + QStringLiteral(".dat");
        const core::TextFileReading reading = core::readTextFile(page, contacts::largestContactPageBytes);
        if (reading.status == core::TextFileReading::Status::Missing)
            continue;
        if (!reading.readExactly())
            report.skipped << QCoreApplication::translate("varen::exchange::VCard",
                                                          "La página %1 no se pudo leer bien (%2): se exportó lo que se leyó.")
                                  .arg(QDir::toNativeSeparators(page), reading.error);
        for (const contacts::ContactRecord& record : contacts::parseContactPage(reading.text))
            contacts << CardContact{record.name, contacts::contactFields(reading.text, record, true)};
    }
    const core::WriteOutcome written = write(writeVCards(contacts));
    if (!written.ok) {
        report.error = written.error;
        return report;
    }
    report.ok = true;
    report.count = static_cast<int>(contacts.size());
    return report;
}

// With nothing to add, the page comes back unchanged. After each addition the new contact is taken
// to be the page's last record, and its fields are saved into that record. Only the text from that
// record's header on is carried into the next step.
QString withContactsAdded(const QString& page, const QList<CardContact>& added)
{
    // Adding a contact changes only the page's end: the page is kept as what is settled and the
    // last contact, so that each addition works on the last contact alone and a page that takes
    // thousands of contacts is not read again for each.
    QString settled;
    QString last = page;
    for (const CardContact& contact : added) {
        QString grown = contacts::withContactAdded(last, contact.name);
        QList<contacts::ContactRecord> records = contacts::parseContactPage(grown);
        const bool anyField
            = std::any_of(contact.fields.begin(), contact.fields.end(), [](const QString& v) { return !v.isEmpty(); });
        if (anyField) {
            grown = contacts::withFieldsSaved(grown, records, static_cast<int>(records.size()) - 1, contact.fields);
            records = contacts::parseContactPage(grown);
        }
        const qsizetype lastStart = records.isEmpty() ? 0 : records.last().headerStart;
        settled += QStringView(grown).left(lastStart);
        last = grown.mid(lastStart);
    }
    return settled + last;
}

namespace {

// A contact as a page stores it, name and the fourteen fields as read back, so that a contact of
// a card and one already on a page compare alike.
QString storedForm(const QString& page, const contacts::ContactRecord& record)
{
    // The name and the fields, one per line: two contacts compare equal only when all of these
    // match.
    return record.name + u'\n' + contacts::contactFields(page, record).join(u'\n');
}

// Each card is written alone onto an empty page and read back, so it goes through the same fitting
// as a stored contact before it is compared. Repeats within the file are caught too, because each
// fresh card joins `present`. A card that yields no record is dropped.
QList<CardContact> contactsNotOnPage(const QString& page, const QList<CardContact>& cards)
{
    QSet<QString> present;
    for (const contacts::ContactRecord& record : contacts::parseContactPage(page))
        present.insert(storedForm(page, record));
    QList<CardContact> fresh;
    for (const CardContact& card : cards) {
        const QString alone = withContactsAdded(QString(), {card});
        const QList<contacts::ContactRecord> records = contacts::parseContactPage(alone);
        if (records.isEmpty() || present.contains(storedForm(alone, records.first())))
            continue;
        present.insert(storedForm(alone, records.first()));
        fresh << card;
    }
    return fresh;
}

} // namespace

// The steps are: decode the input, read the cards, run the `before` hook, group the contacts by
// page, and read, extend and write each page once. A file with cards but no contacts still
// succeeds, with only skipped notes.
ExchangeReport importContacts(const QString& contactsFolder, const ImportText& input, const BeforeImportWrites& before,
                              const ExchangeProgress& progress)
{
    ExchangeReport report;
    const std::optional<QString> text = importText(input, report);
    if (!text)
        return report;
    const CardReading cards = readVCards(*text);
    report.skipped = cards.skipped;
    report.changed += cards.changed;
    // The file is refused only when it gave neither a contact nor anything to report.
    if (cards.contacts.isEmpty() && cards.skipped.isEmpty()) {
        report.error
            = QCoreApplication::translate("varen::exchange::VCard", "%1 no contiene ninguna tarjeta de contacto (vCard).")
                  .arg(input.shown);
        return report;
    }
    // With no card to add nothing is written, and no snapshot is needed.
    if (!cards.contacts.isEmpty() && before && !before(report))
        return report;

    // Each page is read once, added to in the order of the file, and written once.
    QMap<QChar, QList<CardContact>> byPage;
    for (const CardContact& contact : cards.contacts) {
        const QChar letter = contacts::pageLetterOf(contact.name);
        // A name with no page from A to Z is reported and left out. The QMap keeps the pages in
        // letter order and each page's contacts in file order.
        if (letter < u'A' || letter > u'Z') {
            report.skipped << QCoreApplication::translate("varen::exchange::VCard",
                                                          "%1: ninguna página de la A a la Z para este nombre")
                                  .arg(contact.name);
            continue;
        }
        byPage[letter] << contact;
    }
    int pagesDone = 0;
    for (auto page = byPage.cbegin(); page != byPage.cend(); ++page) {
        // The total counts only the pages that receive contacts.
        if (progress)
            progress(++pagesDone, static_cast<int>(byPage.size()));
        const QString path = contactsFolder + QStringLiteral("item") + page.key() + QStringLiteral(".dat");
        const core::TextFileReading reading = core::readTextFile(path, contacts::largestContactPageBytes);
        // When a page cannot be read exactly, none of its contacts are added, so the page is never
        // rewritten from a partial read.
        if (!reading.readExactly()) {
            for (const CardContact& contact : page.value())
                report.skipped << QCoreApplication::translate("varen::exchange::VCard",
                                                              "%1: la página %2 no se puede leer bien y queda como está")
                                      .arg(contact.name, QDir::toNativeSeparators(path));
            continue;
        }
        // A contact the page already holds, name and fields alike, is not added again: an import
        // cut short and run again, or run twice, leaves each contact once.
        const QList<CardContact> fresh = contactsNotOnPage(reading.text, page.value());
        // Contacts already on the page count as imported, so running the same file twice reports
        // the same count.
        const int alreadyThere = static_cast<int>(page.value().size() - fresh.size());
        if (fresh.isEmpty()) {
            report.count += alreadyThere;
            continue;
        }
        const QString content = withContactsAdded(reading.text, fresh);
        // The whole page is encoded and replaced in one atomic write, so it holds either all of
        // this file's new contacts or none of them.
        const core::WriteOutcome written = core::writeFileAtomically(path, core::encodeText(content));
        // A failed write counts in failedWrites, and each new contact of that page is reported
        // with the error. The contacts already present still count.
        if (!written.ok) {
            ++report.failedWrites;
            for (const CardContact& contact : fresh)
                report.skipped << contact.name + QStringLiteral(": ") + written.error;
            report.count += alreadyThere;
            continue;
        }
        report.count += static_cast<int>(page.value().size());
    }
    // `ok` is true even when some pages failed: failedWrites and the skipped list say which.
    report.ok = true;
    return report;
}

} // namespace varen::exchange
