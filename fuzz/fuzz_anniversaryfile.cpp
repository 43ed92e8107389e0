// SPDX-License-Identifier: GPL-3.0-or-later
// The anniversary file: any file is read or refused as not read exactly, the list and the search
// take it as it reads, and a stored anniversary reads back as its text, spaces at its ends
// dropped.

#include "contacts/anniversaryfile.h"
#include "core/filehelpers.h"
#include "core/textcodec.h"
#include "fuzz/fuzzsupport.h"

#include <QFile>

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString path = fuzz::scratchFile(QStringLiteral("anniversaries/1213.dat"), bytes);
    const QString folder = fuzz::scratchFolder() + QStringLiteral("anniversaries/");
    const std::optional<QString> text = contacts::readAnniversary(path);
    FUZZ_REQUIRE(text.has_value() == core::decodesExactly(bytes));

    const QString list = contacts::anniversaryListText(folder, QStringLiteral("Aniversarios"), false);
    FUZZ_REQUIRE(list.startsWith(QStringLiteral("ANIVERSARIOS\r\n\r\n")));
    if (text)
        FUZZ_REQUIRE(list.contains(QStringLiteral("<< 13/12 >>\r\n") + *text));
    const QList<contacts::FoundAnniversary> found = contacts::findAnniversaries(folder, QString());
    FUZZ_REQUIRE(found.size() <= 1);
    if (!text)
        return 0;

    const QString stored = fuzz::scratchFolder() + QStringLiteral("anniversaries/1214.dat");
    FUZZ_REQUIRE(contacts::storeAnniversary(stored, *text).ok);
    const std::optional<QString> again = contacts::readAnniversary(stored);
    const QString trimmed = core::trimSpaces(*text);
    FUZZ_REQUIRE(trimmed.isEmpty() ? !again.has_value() : again == trimmed);
    QFile::remove(stored);
    return 0;
}
