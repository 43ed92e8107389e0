// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "reminders/quietfolder.h"

#include <QObject>
#include <QSet>

class QTimer;

namespace varen::reminders {

// Rings the alarms whose minute has come, once each: every second while it is on, each due alarm
// in name order waits five seconds, sounds (the melody, or three beeps two seconds apart), is
// shown, and its file is deleted. The main window's minute tick keeps it on only on days that have
// an alarm.
class AlarmMonitor final : public QObject {
    Q_OBJECT
public:
    explicit AlarmMonitor(core::Environment& environment, QObject* parent = nullptr);

    void switchOn();
    void switchOff();
    bool isOn() const;
    // The minute tick's rule: on exactly when an alarm of today is waiting.
    void minuteCheck();
    void setMelody(const QString& wavePath) { melody_ = wavePath; } // empty: beeps

    void tick();

Q_SIGNALS:
    void aboutToRing();                                        // windows that would cover the notice close now
    void closeNotice();                                        // the notice of an earlier alarm goes
    void showNotice(const QString& text, const QString& time); // time: the alarm's "HH:mm"

private:
    void ring(const QString& name);
    void sound();

    core::Environment& environment_;
    QTimer* timer_;
    QuietFolder folder_;
    QString melody_;
    bool ticking_ = false;
    // Rung alarms whose file could not be deleted: they never ring again in this run.
    QSet<QString> rung_;
};

} // namespace varen::reminders
