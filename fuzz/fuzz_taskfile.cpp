// SPDX-License-Identifier: GPL-3.0-or-later
// The task file: any file is read for the path it names, and a task the scheduler stores reads back
// as the path given, spaces at its ends dropped.

#include "core/filehelpers.h"
#include "core/textcodec.h"
#include "fuzz/fuzzsupport.h"
#include "reminders/taskscheduler.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QFile>

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name0[] = "fuzz_taskfile";
    static char* argv[] = {name0, nullptr};
    static QCoreApplication application(argc, argv);
    static test::TestEnvironment world;
    static reminders::TaskScheduler scheduler(world.environment, nullptr);

    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString name = QStringLiteral("202612130959.dat");
    const QString path = world.paths.tasksFolder + name;
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    file.close();
    const QString named = scheduler.taskPath(name);
    FUZZ_REQUIRE(named == (core::decodesExactly(bytes) ? core::decodeText(bytes) : QString()));

    FUZZ_REQUIRE(scheduler.store(QStringLiteral("202612140830"), named).ok);
    FUZZ_REQUIRE(scheduler.taskPath(QStringLiteral("202612140830.dat")) == core::trimSpaces(named));
    scheduler.discard(QStringLiteral("202612140830.dat"));
    scheduler.discard(name);
    return 0;
}
