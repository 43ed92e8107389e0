// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm file: any file is read as the alarm's text (or its minute when it cannot be), it is
// listed among the day's missed alarms, and an alarm the editor writes reads back whole.

#include "core/atomicfile.h"
#include "core/textcodec.h"
#include "fuzz/fuzzsupport.h"
#include "reminders/alarmfile.h"

#include <QFile>

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString name = QStringLiteral("202612120959.dat");
    fuzz::scratchFile(QStringLiteral("alarms/") + name, bytes);
    const QString folder = fuzz::scratchFolder() + QStringLiteral("alarms/");
    const QString text = reminders::alarmText(folder, name);
    FUZZ_REQUIRE(text == core::decodeText(bytes));

    const QList<reminders::MissedAlarm> missed = reminders::readMissedAlarms(folder, QStringLiteral("20261213"));
    FUZZ_REQUIRE(missed.size() == 1 && missed[0].name == name && missed[0].text == text);
    const QString summary = reminders::missedAlarmsSummary(missed, 10);
    FUZZ_REQUIRE(summary.startsWith(QStringLiteral("2026-12-12 09:59\r\n")));

    const reminders::TypedMoment due{QStringLiteral("2026"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("08"),
                                     QStringLiteral("30")};
    const QString content = reminders::editorAlarmContent(due, text);
    const QString written = QStringLiteral("202612140830.dat");
    FUZZ_REQUIRE(core::writeFileAtomically(folder + written, core::encodeText(content)).ok);
    FUZZ_REQUIRE(reminders::alarmText(folder, written) == content);
    QFile::remove(folder + written);
    return 0;
}
