// SPDX-License-Identifier: GPL-3.0-or-later
// vCard text from any address book: it is read into contacts whatever it holds, and the contacts
// it gives, written as vCards and read again, come back exactly, with nothing left out or changed.

#include "exchange/vcard.h"
#include "fuzz/fuzzsupport.h"

using namespace varen;
using exchange::CardContact;

namespace {

bool sameContacts(const QList<CardContact>& a, const QList<CardContact>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name)
            return false;
        for (int field = 0; field < 14; ++field)
            if (a[i].fields.value(field) != b[i].fields.value(field))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const exchange::CardReading first = exchange::readVCards(QString::fromUtf8(fuzz::bytesOf(data, size)));
    for (const CardContact& contact : first.contacts)
        FUZZ_REQUIRE(contact.fields.size() <= 14);

    const QByteArray written = exchange::writeVCards(first.contacts);
    const exchange::CardReading again = exchange::readVCards(QString::fromUtf8(written));
    FUZZ_REQUIRE(sameContacts(again.contacts, first.contacts));
    FUZZ_REQUIRE(again.skipped.isEmpty());
    FUZZ_REQUIRE(again.changed.isEmpty());
    return 0;
}
