// SPDX-License-Identifier: GPL-3.0-or-later
// A card of another program with the notebook's edit written over it: unchanged, it is the same
// bytes; with one field set, it reads back as one contact of the same name with that field set.

#include "contacts/contactpage.h"
#include "exchange/contentlines.h"
#include "exchange/vcard.h"
#include "fuzz/fuzzsupport.h"

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray card = fuzz::bytesOf(data, size);
    const exchange::CardReading reading = exchange::readVCards(QString::fromUtf8(card));
    const std::optional<QByteArray> same = exchange::patchedVCard(
        card, reading.contacts.value(0, exchange::CardContact{{}, QStringList(contacts::contactFieldCount)}));
    FUZZ_REQUIRE(same.has_value() == (reading.contacts.size() == 1 && card.toUpper().contains("END")));
    if (!same)
        return 0;
    if (QString::fromUtf8(card).toUtf8() == card) // text that is UTF-8 throughout is kept byte for byte
        FUZZ_REQUIRE(*same == card);
    const exchange::CardContact& was = reading.contacts.first();
    for (int field = contacts::Phone; field <= contacts::Notes; ++field) {
        exchange::CardContact edited = was;
        edited.fields[field] = QStringLiteral("a;b,c\\d é");
        const std::optional<QByteArray> patched = exchange::patchedVCard(card, edited);
        FUZZ_REQUIRE(patched.has_value());
        const exchange::CardReading back = exchange::readVCards(QString::fromUtf8(*patched));
        FUZZ_REQUIRE(back.contacts.size() == 1);
        FUZZ_REQUIRE(back.contacts.first().name == was.name);
        FUZZ_REQUIRE(back.contacts.first().fields.value(field) == edited.fields[field]);
    }
    return 0;
}
