// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/agendafile.h"
#include "calendar/notefile.h"
#include "core/atomicfile.h"

#include "../support/filesizelimit.h"
#include "../support/temproot.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace varen;
using test::readBytes;
using test::writeBytes;

namespace {

struct Writer {
    const char* name;
    // Writes about `size` bytes.
    std::function<core::WriteOutcome(const QString& path, int size)> write;
};

const Writer writers[] = {
    {"writeFileAtomically", [](const QString& path, int size) { return core::writeFileAtomically(path, QByteArray(size, 'n')); }},
    {"note", [](const QString& path, int size) { return calendar::writeNote(path, QString(size, u'n')); }},
    {"agenda",
     [](const QString& path, int size) {
         QStringList slots(calendar::agendaSlotCount, QString());
         slots[0] = QString(size - 4 * calendar::agendaSlotCount, u'a'); // and 36 markers
         return calendar::storeOrDropAgenda(path, slots);
     }},
};

} // namespace

// A note of a few lines and one near the size limit; the disk fills up at the start, in the
// middle, or one byte before the end of the new contents: every writer fails with a reason and
// leaves the old file whole, and no temporary file behind.
TEST(FullDisk, AFailedWriteLeavesTheOldFileWholeAndSaysWhy)
{
    for (const Writer& writer : writers) {
        for (const int size : {300, 20000}) {
            for (const rlim_t limit : {rlim_t(0), rlim_t(size / 2), rlim_t(size - 1)}) {
                SCOPED_TRACE(testing::Message() << writer.name << ", " << size << " bytes with room for " << limit);
                QTemporaryDir dir;
                const QString path = dir.filePath(QStringLiteral("20261213.dat"));
                const QString fresh = dir.filePath(QStringLiteral("20261214.dat"));
                const QByteArray old = "[14]the old text, typed last week";
                writeBytes(path, old);

                core::WriteOutcome replaced;
                core::WriteOutcome created;
                bool limited = false;
                {
                    test::FileSizeLimit full(limit);
                    limited = full.active();
                    replaced = writer.write(path, size);
                    created = writer.write(fresh, size);
                }
                ASSERT_TRUE(limited);
                EXPECT_FALSE(replaced.ok);
                EXPECT_FALSE(replaced.error.isEmpty());
                EXPECT_FALSE(created.ok);
                EXPECT_EQ(readBytes(path), old);
                EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(), "20261213.dat");

                // With room again the same write goes through.
                EXPECT_TRUE(writer.write(path, size).ok);
                EXPECT_EQ(readBytes(path).size(), size);
            }
        }
    }
}
