// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/connectioncount.h"

#include <QRegularExpression>

namespace varen::reminders {

namespace {
constexpr qint64 day = 24 * 3600;
} // namespace

QString connectionDisplay(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const qint64 rest = seconds % 60;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(two(minutes), two(rest));
    return QStringLiteral("%1:%2").arg(minutes).arg(two(rest));
}

QString connectionStartLine(const QDateTime& now, const QLocale& locale)
{
    // The long time form without the zone, which the general form never shows.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?"));
    timeFormat.remove(zone);
    return QStringLiteral("Start: ") + locale.toString(now.date(), QLocale::ShortFormat) + u' '
        + locale.toString(now.time(), timeFormat.trimmed());
}

QString connectionDurationLine(const QString& display) { return QStringLiteral("Conexion's Time: ") + display; }

QStringList ConnectionCount::tick(bool connected, qint64 tickCount, const QDateTime& now, const QLocale& locale)
{
    QStringList lines;
    if (!connected) {
        startLogged_ = false;
        startTick_ = tickCount;
        if (durationPending_) {
            lines << connectionDurationLine(display_);
            durationPending_ = false;
        }
        return lines;
    }
    if (!startLogged_) {
        lines << connectionStartLine(now, locale);
        startLogged_ = true;
        durationPending_ = true;
    }
    // A tick count that runs back (another clock) starts the count again rather than going negative.
    if (tickCount < startTick_)
        startTick_ = tickCount;
    const qint64 elapsed = (tickCount - startTick_) / 1000;
    display_ = connectionDisplay(elapsed);
    if (elapsed >= day)
        startTick_ = tickCount; // a day of one connection: the count starts again
    return lines;
}

QStringList ConnectionCount::close()
{
    if (!durationPending_)
        return {};
    durationPending_ = false;
    return {connectionDurationLine(display_)};
}

} // namespace varen::reminders
