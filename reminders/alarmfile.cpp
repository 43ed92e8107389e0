// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/alarmfile.h"

#include "core/filehelpers.h"
#include "core/textfile.h"

namespace varen::reminders {

namespace {

// An alarm holds a message of at most 28000 characters; anything much larger is no alarm text.
constexpr qint64 largestAlarmBytes = 256 * 1024;
// What a summary shows of each alarm's text.
constexpr qsizetype summaryTextLength = 300;

} // namespace

QString editorAlarmContent(const TypedMoment& due, const QString& message)
{
    // The fields are joined as typed: year-month-day, a TAB, hour:minute, then a blank line in
    // CRLF and the message. alarmMessage finds the message by that TAB and blank line.
    QString content = due.year + u'-' + due.month + u'-' + due.day + u'\t' + due.hour + u':' + due.minute
        + QStringLiteral("\r\n\r\n") + message;
    // Only trailing spaces are dropped. A final tab or line break stays.
    while (content.endsWith(u' '))
        content.chop(1);
    return content;
}

QString alarmMessage(const QString& content)
{
    // Carriage returns go first, so CRLF and LF files split alike.
    const QString text = QString(content).remove(u'\r');
    // "<moment>\n\nBuy bread" finds the blank line at the end of the first line. A positive index
    // also rules out text that starts with a blank line.
    const qsizetype blank = text.indexOf(QStringLiteral("\n\n"));
    // The first line is the moment: "YYYY-MM-DD", TAB, "hh:mm".
    if (blank > 0 && text.left(text.indexOf(u'\n')).contains(u'\t')) {
        const QString message = text.mid(blank + 2).trimmed();
        // A moment line with an empty message falls through, and the whole trimmed text, moment
        // included, is shown instead of nothing.
        if (!message.isEmpty())
            return message;
    }
    // Text with no TAB in its first line or no blank line is no editor alarm, and is returned
    // whole.
    return text.trimmed();
}

QString alarmText(const QString& folder, const QString& name)
{
    const core::TextFileReading reading = core::readTextFile(folder + name, largestAlarmBytes);
    // Undecodable text is still shown as it was read. Any other status falls back to the moment
    // named by the file's first 12 characters.
    if (reading.status == core::TextFileReading::Status::Read || reading.status == core::TextFileReading::Status::Undecodable)
        return reading.text;
    return readableMinute(name.left(12));
}

QList<MissedAlarm> readMissedAlarms(const QString& folder, const QString& today)
{
    QList<MissedAlarm> missed;
    // Every file namesBeforeDay picks out is read in full, in the order it gives, including those
    // a summary will not show.
    for (const QString& name : namesBeforeDay(core::listDataFiles(folder), today))
        missed.append({name, alarmText(folder, name)});
    return missed;
}

QString missedAlarmsSummary(const QList<MissedAlarm>& missed, int shown)
{
    QStringList paragraphs;
    // At most `shown` alarms are listed, each with its moment and up to 300 characters of trimmed
    // text. A 1000-character text shows its first 300 and " ...".
    for (qsizetype k = 0; k < missed.size() && k < shown; ++k) {
        QString text = missed[k].text.trimmed();
        if (text.size() > summaryTextLength)
            text = text.left(summaryTextLength) + QStringLiteral(" ...");
        paragraphs << readableMinute(missed[k].name.left(12)) + QStringLiteral("\r\n") + text;
    }
    // The rest are counted, not listed: 7 missed with 5 shown adds "+ 2".
    if (missed.size() > shown)
        paragraphs << QStringLiteral("+ %1").arg(missed.size() - shown);
    // Paragraphs are parted by a blank line in CRLF.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace varen::reminders
