// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/alarmmonitor.h"

#include "core/filehelpers.h"
#include "reminders/alarmfile.h"
#include "reminders/remindertime.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace varen::reminders {

namespace {
constexpr int tickMilliseconds = 1000;
constexpr int delayBeforeRinging = 5000;
constexpr int beeps = 3;
constexpr int pauseAfterBeep = 2000;
} // namespace

AlarmMonitor::AlarmMonitor(core::Environment& environment, QObject* parent)
    : QObject(parent), environment_(environment), timer_(new QTimer(this)), folder_(environment.paths.alarmsFolder)
{
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(tickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &AlarmMonitor::tick);
    timer_->start();
}

void AlarmMonitor::switchOn()
{
    folder_.forget(); // an alarm was just set: look at once, whatever the folder's time stamp
    timer_->start();
}

void AlarmMonitor::switchOff() { timer_->stop(); }

bool AlarmMonitor::isOn() const { return timer_->isActive(); }

void AlarmMonitor::minuteCheck()
{
    switchOff();
    if (hasNameOfDay(core::listDataFiles(environment_.paths.alarmsFolder), dayKey(environment_.clock.now())))
        switchOn();
}

void AlarmMonitor::tick()
{
    // The waits inside a tick keep events running, so a timer tick can come in the middle of one.
    if (ticking_)
        return;
    const QString minute = minuteKey(environment_.clock.now());
    if (folder_.stillQuiet(minute))
        return;
    ticking_ = true;
    QStringList due = dueNamesOfDay(core::listDataFiles(environment_.paths.alarmsFolder), minute);
    due.removeIf([this](const QString& name) { return rung_.contains(name); });
    if (due.isEmpty())
        folder_.foundNothingDue();
    for (const QString& name : due)
        ring(name);
    ticking_ = false;
}

void AlarmMonitor::ring(const QString& name)
{
    const QString path = environment_.paths.alarmsFolder + name;
    const QString text = alarmText(environment_.paths.alarmsFolder, name);
    Q_EMIT aboutToRing();
    QCoreApplication::processEvents();
    environment_.clock.wait(delayBeforeRinging);
    if (!QFile::exists(path)) // deleted meanwhile, by another copy of the organiser or by hand
        return;
    Q_EMIT closeNotice();
    sound();
    Q_EMIT showNotice(text, readableMinute(name.left(12)).right(5)); // its "HH:mm"
    if (!QFile::remove(path))
        rung_.insert(name);
}

void AlarmMonitor::sound()
{
    if (!melody_.isEmpty() && environment_.sound.play(melody_))
        return;
    for (int k = 0; k < beeps; ++k) {
        environment_.sound.beep();
        environment_.clock.wait(pauseAfterBeep);
    }
}

} // namespace varen::reminders
