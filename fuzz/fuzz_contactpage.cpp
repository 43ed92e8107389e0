// SPDX-License-Identifier: GPL-3.0-or-later
// A page of the contacts notebook: any page is read into its contacts, and saving a contact's
// fields, adding a contact and deleting one give a page that reads back as intended, the other
// contacts unchanged.

#include "contacts/contactpage.h"
#include "core/textcodec.h"
#include "fuzz/fuzzsupport.h"

using namespace varen;
using contacts::ContactRecord;

namespace {

QStringList namesOf(const QList<ContactRecord>& records)
{
    QStringList names;
    for (const ContactRecord& record : records)
        names << record.name;
    return names;
}

// The values as stored, or as the notebook shows them: saving a contact drops the spaces that end
// the page, with any carriage return they leave, which no one sees at the end of a value.
QList<QStringList> fieldsOf(const QString& content, const QList<ContactRecord>& records, bool asStored)
{
    QList<QStringList> fields;
    for (const ContactRecord& record : records) {
        QStringList values = contacts::contactFields(content, record, asStored);
        if (!asStored)
            for (QString& value : values)
                value = value.trimmed();
        fields << values;
    }
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString content = core::decodeText(fuzz::bytesOf(data, size));
    const QList<ContactRecord> records = contacts::parseContactPage(content);
    const QList<QStringList> fields = fieldsOf(content, records, true);
    for (const QStringList& values : fields)
        FUZZ_REQUIRE(values.size() == contacts::contactFieldCount);
    (void)contacts::phonesText({content});

    // Saving a contact's fields as they are, each cleared of what a field cannot hold.
    if (!records.isEmpty()) {
        const int index = int(size % records.size());
        QStringList values = fields[index];
        for (QString& value : values)
            if (!contacts::fitsInField(value))
                value.clear();
        const QString saved = contacts::withFieldsSaved(content, records, index, values);
        const QList<ContactRecord> after = contacts::parseContactPage(saved);
        FUZZ_REQUIRE(namesOf(after) == namesOf(records));
        QList<QStringList> expected = fieldsOf(content, records, false);
        expected[index] = fieldsOf(contacts::fieldLine(values), {{QString(), 0, 0}}, false).first();
        FUZZ_REQUIRE(fieldsOf(saved, after, false) == expected);

        const QString deleted = contacts::withContactDeleted(content, records, index);
        QStringList remaining = namesOf(records);
        remaining.removeAt(index);
        FUZZ_REQUIRE(namesOf(contacts::parseContactPage(deleted)) == remaining);
    }

    const QString added = contacts::withContactAdded(content, QStringLiteral("NUEVO"));
    const QList<ContactRecord> withNew = contacts::parseContactPage(added);
    FUZZ_REQUIRE(namesOf(withNew) == namesOf(records) + QStringList{QStringLiteral("NUEVO")});
    return 0;
}
