// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/clockcommands.h"

#include "core/formregistry.h"
#include "core/settingnames.h"
#include "core/settingstable.h"
#include "reminders/frmhora.h"
#include "reminders/onlinetimer.h"
#include "reminders/wavechoice.h"

#include <QAction>

namespace varen::reminders {

namespace {
const QString clockAtStartSetting = core::setting::clockAtStart;
const QString connectionAtStartSetting = core::setting::connectionTimerAtStart;
const QString chimeSetting = core::setting::halfHourChime;

void storeFlag(core::SettingsStore& settings, const QString& setting, const QAction* item)
{
    // Stored as "1" or "0"; applyStartChoices counts anything but "0" as on, so a missing or odd
    // value opens the window.
    settings.write(setting, item->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}
} // namespace

ClockCommands::ClockCommands(core::Environment& environment, core::MainWindowAccess& mainWindow, Items items, QObject* parent)
    : QObject(parent), environment_(environment), mainWindow_(mainWindow), items_(items)
{
}

ClockCommands::~ClockCommands()
{
    // The windows have no parent, so that they stay while the main window sits in the tray; the
    // connection timer logs the duration still owed as it closes.
    if (timer_)
        timer_->close();
}

frmHora* ClockCommands::clockBar() const { return bar_; }

onLineTimer* ClockCommands::connectionTimer() const { return timer_; }

void ClockCommands::applyStartChoices()
{
    // Only an exact "0" keeps the clock bar closed; the check mark is set to match before the
    // window opens.
    const bool clockAtStart = core::readOrStoreDefault(environment_.settings, clockAtStartSetting) != QStringLiteral("0");
    items_.clockAtStart->setChecked(clockAtStart);
    if (clockAtStart)
        openClockBar();
    const bool connectionAtStart
        = core::readOrStoreDefault(environment_.settings, connectionAtStartSetting) != QStringLiteral("0");
    items_.connectionAtStart->setChecked(connectionAtStart);
    if (connectionAtStart)
        openConnectionTimer();
}

void ClockCommands::applyStoredChime()
{
    // chime_ takes whatever applyStoredWave returns; it is given the setting, the menu item and
    // the current path.
    chime_ = applyStoredWave(environment_.settings, items_.chimeSound, chimeSetting, chime_);
}

void ClockCommands::openClockBar()
{
    // The bar is built once and kept; later calls only bring it forward. The lambda reads the
    // check mark and chime_ at each call, so a later sound choice or unchecking takes effect
    // without rebuilding the bar, and unchecked gives an empty path.
    if (!bar_)
        bar_.reset(
            new frmHora(environment_, mainWindow_, [this] { return items_.chimeSound->isChecked() ? chime_ : QString(); }));
    core::showAbove(bar_);
}

void ClockCommands::openConnectionTimer()
{
    // There is one connection timer per run, as with the clock bar; the destructor closes it so
    // that its duration line still owed is logged.
    if (!timer_)
        timer_.reset(new onLineTimer(environment_));
    core::showAbove(timer_);
}

void ClockCommands::storeClockAtStart() { storeFlag(environment_.settings, clockAtStartSetting, items_.clockAtStart); }

void ClockCommands::storeConnectionAtStart()
{
    storeFlag(environment_.settings, connectionAtStartSetting, items_.connectionAtStart);
}

void ClockCommands::chooseChimeSound()
{
    // The current chime is passed in as the starting value, and the result becomes the path the
    // clock bar's lambda returns from then on.
    chime_ = chooseWave(environment_, mainWindow_, items_.chimeSound, chimeSetting, chime_);
}

} // namespace varen::reminders
