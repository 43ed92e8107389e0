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
    : QObject(parent), environment_(environment), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(tickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &AlarmMonitor::tick);
    timer_->start();
}

void AlarmMonitor::switchOn() { timer_->start(); }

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
    ticking_ = true;
    const QStringList names = core::listDataFiles(environment_.paths.alarmsFolder);
    for (const QString& name : dueNames(names, minuteKey(environment_.clock.now())))
        if (!rung_.contains(name))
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
    Q_EMIT showNotice(text);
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
