// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"
#include "core/environment.h"
#include "reminders/quietfolder.h"

#include <QObject>
#include <QSet>

class QTimer;
class QWidget;

namespace varen::reminders {

// Opens the tasks whose minute has come: every five seconds while it is on, each due task file
// in name order is taken away and the program or document it names is opened as a double click
// would. A task whose file is gone, or that nothing can open, is told to the user.
class TaskScheduler final : public QObject {
    Q_OBJECT
public:
    TaskScheduler(core::Environment& environment, QWidget* dialogParent, QObject* parent = nullptr);

    void switchOn();
    void switchOff();
    bool isOn() const;
    // On when a task file waits; off otherwise.
    void switchOnIfTasksWait();

    // Stores a task: the path (spaces at both ends dropped) in "YYYYMMDDhhmm.dat". False with the
    // reason when it could not be written.
    core::WriteOutcome store(const QString& minuteKey, const QString& path);

    QStringList dueTasks() const;
    QString taskPath(const QString& name) const; // what the task file names
    // Takes the task file away, then opens what it names; a task file that cannot be read is kept
    // and told.
    void run(const QString& name);
    void discard(const QString& name);

    void tick();

private:
    bool remove(const QString& name);
    void open(const QString& name, const QString& path);
    void tell(const QString& what, const QString& name, const QString& path);

    core::Environment& environment_;
    QWidget* dialogParent_;
    QTimer* timer_;
    QuietFolder folder_;
    bool ticking_ = false;
    // Tasks taken whose file could not be deleted: they never open again in this run.
    QSet<QString> taken_;
};

} // namespace varen::reminders
