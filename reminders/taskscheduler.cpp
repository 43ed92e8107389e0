// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/taskscheduler.h"

#include "core/atomicfile.h"
#include "core/filehelpers.h"
#include "core/textcodec.h"
#include "core/textfile.h"
#include "reminders/remindertime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace varen::reminders {

namespace {
constexpr int tickMilliseconds = 5000;
constexpr qint64 largestTaskBytes = 64 * 1024; // a path, nothing more
} // namespace

TaskScheduler::TaskScheduler(core::Environment& environment, QWidget* dialogParent, QObject* parent)
    : QObject(parent),
      environment_(environment),
      dialogParent_(dialogParent),
      timer_(new QTimer(this)),
      folder_(environment.paths.tasksFolder)
{
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(tickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &TaskScheduler::tick);
}

void TaskScheduler::switchOn()
{
    folder_.forget(); // a task was just stored: look at once, whatever the folder's time stamp
    timer_->start();
}

void TaskScheduler::switchOff() { timer_->stop(); }

bool TaskScheduler::isOn() const { return timer_->isActive(); }

void TaskScheduler::switchOnIfTasksWait()
{
    if (!core::listDataFiles(environment_.paths.tasksFolder).isEmpty())
        switchOn();
}

core::WriteOutcome TaskScheduler::store(const QString& minuteKey, const QString& path)
{
    return core::writeFileAtomically(environment_.paths.tasksFolder + minuteKey + QStringLiteral(".dat"),
                                     core::encodeText(core::trimSpaces(path)));
}

QStringList TaskScheduler::dueTasks() const
{
    QStringList due = dueNames(core::listDataFiles(environment_.paths.tasksFolder), minuteKey(environment_.clock.now()));
    due.removeIf([this](const QString& name) { return taken_.contains(name); });
    return due;
}

QString TaskScheduler::taskPath(const QString& name) const
{
    const core::TextFileReading reading = core::readTextFile(environment_.paths.tasksFolder + name, largestTaskBytes);
    return reading.status == core::TextFileReading::Status::Read ? reading.text : QString();
}

void TaskScheduler::run(const QString& name)
{
    const QString file = environment_.paths.tasksFolder + name;
    const core::TextFileReading reading = core::readTextFile(file, largestTaskBytes);
    if (reading.status != core::TextFileReading::Status::Read) {
        // Not a task this program wrote: kept as it is, and tried no more in this run.
        taken_.insert(name);
        tell(tr("No se pudo abrir la tarea:"), name, file);
        return;
    }
    // Taken away first: a task opens once, even if the program it starts keeps this one busy.
    remove(name);
    open(name, reading.text);
}

void TaskScheduler::discard(const QString& name) { remove(name); }

void TaskScheduler::tick()
{
    if (ticking_)
        return; // a message about an earlier task is still open
    if (folder_.stillQuiet(minuteKey(environment_.clock.now())))
        return;
    ticking_ = true;
    const QStringList due = dueTasks();
    if (due.isEmpty())
        folder_.foundNothingDue();
    for (const QString& name : due)
        run(name);
    ticking_ = false;
}

bool TaskScheduler::remove(const QString& name)
{
    if (QFile::remove(environment_.paths.tasksFolder + name))
        return true;
    taken_.insert(name);
    return false;
}

void TaskScheduler::open(const QString& name, const QString& path)
{
    // Only a full path to something that is there opens; a bare name is never looked up.
    const QFileInfo target(path);
    const bool there = !path.isEmpty() && target.isAbsolute() && target.exists();
    if (there && environment_.shell.open(path))
        return;
    tell(there ? tr("No se pudo abrir la tarea:") : tr("No se encuentra el archivo de la tarea:"), name, path);
}

void TaskScheduler::tell(const QString& what, const QString& name, const QString& path)
{
    environment_.dialogs.message(dialogParent_,
                                 what + QStringLiteral("\r\n") + readableMinute(name.left(12)) + QStringLiteral("\r\n")
                                     + QDir::toNativeSeparators(path),
                                 {}, core::MessageButtons::Ok, core::MessageIcon::Exclamation);
}

} // namespace varen::reminders
