// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace varen::reminders {

// The connection timer's display of whole seconds: 0:07, 0:42, 12:05, 1:02:09.
QString connectionDisplay(qint64 seconds);

// "Start: " and the date and time as the system writes them in general form (short date, a space,
// the time with seconds).
QString connectionStartLine(const QDateTime& now, const QLocale& locale);
QString connectionDurationLine(const QString& display); // "Conexion's Time: " and the display

// The connection timer's counting, ticked with the connection state and the tick count: each
// connection is counted from zero and logged with one start line and one duration line.
class ConnectionCount {
public:
    explicit ConnectionCount(qint64 openingTick) : startTick_(openingTick) {}

    // The lines to append to the log at this tick, in order.
    QStringList tick(bool connected, qint64 tickCount, const QDateTime& now, const QLocale& locale);
    // The timer closes: the duration line still owed, if any.
    QStringList close();

    const QString& display() const { return display_; }
    bool counting() const { return startLogged_; }

private:
    qint64 startTick_;
    QString display_; // empty until the first connection
    bool startLogged_ = false;
    bool durationPending_ = false;
};

} // namespace varen::reminders
