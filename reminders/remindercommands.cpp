#include "reminders/remindercommands.h"

#include "core/settingstable.h"
#include "i18n/language.h"
#include "i18n/lengua.h"
#include "reminders/alarmmonitor.h"
#include "reminders/frmalarma.h"
#include "reminders/frmavisoalarma.h"
#include "reminders/frmtarea.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>

namespace varen::reminders {

namespace {
const QString melodySetting = QStringLiteral("Musica");
const QString noMelody = QStringLiteral("0");
} // namespace

ReminderCommands::ReminderCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, QAction* melodyItem,
                                   QObject* parent)
    : QObject(parent), environment_(environment), mainWindow_(mainWindow), melodyItem_(melodyItem)
{
}

ReminderCommands::~ReminderCommands()
{
    // The windows have no parent, so that they show while the main window sits in the tray.
    delete notice_;
    delete alarm_;
    delete task_;
}

void ReminderCommands::applyStoredMelody()
{
    const QString stored = core::readOrStoreDefault(environment_.settings, melodySetting);
    if (stored == noMelody) {
        melodyItem_->setChecked(false);
    } else if (QFileInfo(stored).isFile()) {
        melodyItem_->setChecked(true);
        melody_ = stored;
    }
    if (alarm_)
        alarm_->monitor().setMelody(melody_);
}

void ReminderCommands::createWindows()
{
    taskWindow()->offerMissedTasks();
    alarmWindow();
}

frmAlarma* ReminderCommands::alarmWindow()
{
    if (alarm_)
        return alarm_;
    alarm_ = new frmAlarma(environment_, mainWindow_);
    AlarmMonitor& monitor = alarm_->monitor();
    monitor.setMelody(melody_);
    connect(&monitor, &AlarmMonitor::aboutToRing, this, &ReminderCommands::aboutToRing);
    connect(&monitor, &AlarmMonitor::closeNotice, this, &ReminderCommands::closeNotice);
    connect(&monitor, &AlarmMonitor::showNotice, this, &ReminderCommands::showNotice);
    alarm_->cleanUpPastAlarms();
    return alarm_;
}

frmAvisoAlarma* ReminderCommands::notice() const { return notice_; }

frmTarea* ReminderCommands::taskWindow()
{
    if (!task_)
        task_ = new frmTarea(environment_, mainWindow_);
    return task_;
}

void ReminderCommands::openAlarmEditor()
{
    frmAlarma* editor = alarmWindow();
    editor->show();
    editor->raise();
    editor->activateWindow();
    editor->Text5->setFocus();
}

void ReminderCommands::openTaskWindow()
{
    frmTarea* window = taskWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void ReminderCommands::chooseMelody()
{
    const bool wasChecked = !melodyItem_->isChecked(); // the click has already turned the check mark
    const bool wasOnTop = mainWindow_.alwaysOnTop();
    if (wasOnTop)
        mainWindow_.setAlwaysOnTop(false);
    const QString filter = i18n::lengua(i18n::currentLanguage(), 21).filter;
    const std::optional<QString> chosen = environment_.dialogs.openFile(mainWindow_.mainWindow(), {}, filter);
    if (wasOnTop) {
        mainWindow_.setAlwaysOnTop(true);
        mainWindow_.focusNoteBox();
    }
    if (!chosen || chosen->isEmpty()) {
        melodyItem_->setChecked(false);
        environment_.settings.write(melodySetting, noMelody);
        melody_.clear();
    } else if (chosen->endsWith(QStringLiteral("WAV")) || chosen->endsWith(QStringLiteral("wav"))) {
        environment_.settings.write(melodySetting, *chosen);
        melody_ = *chosen;
        melodyItem_->setChecked(true);
    } else {
        melodyItem_->setChecked(wasChecked); // another kind of file changes nothing
    }
    if (alarm_)
        alarm_->monitor().setMelody(melody_);
}

void ReminderCommands::minuteTick() { alarmWindow()->monitor().minuteCheck(); }

void ReminderCommands::alarmSet() { alarmWindow()->monitor().switchOn(); }

void ReminderCommands::showNotice(const QString& text)
{
    closeNotice();
    notice_ = new frmAvisoAlarma(text, mainWindow_);
    notice_->show();
    notice_->raise();
    notice_->activateWindow();
}

void ReminderCommands::closeNotice()
{
    if (notice_)
        notice_->dismiss();
}

} // namespace varen::reminders
