// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/wavechoice.h"

#include "core/settingstable.h"
#include "core/staysontop.h"
#include "i18n/language.h"
#include "i18n/lengua.h"

#include <QAction>
#include <QFileInfo>

namespace varen::reminders {

namespace {
// The text stored when no sound is chosen; it is compared as text, so "00" or " 0" is not taken as
// none.
const QString noSound = QStringLiteral("0");
} // namespace

QString applyStoredWave(core::SettingsStore& settings, QAction* item, const QString& setting, const QString& current)
{
    const QString stored = core::readOrStoreDefault(settings, setting);
    if (stored == noSound) {
        item->setChecked(false);
        return {};
    }
    // `isFile` is false for a missing path and for a folder; either way neither the check mark nor
    // the path is touched.
    if (QFileInfo(stored).isFile()) {
        item->setChecked(true);
        return stored;
    }
    return current;
}

QString chooseWave(core::Environment& environment, core::MainWindowAccess& mainWindow, QAction* item, const QString& setting,
                   const QString& current)
{
    // Negating the flipped mark recovers the state before the click, which is put back when an
    // unsuitable file is chosen.
    const bool wasChecked = !item->isChecked(); // the click has already turned the check mark
    const QString filter = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::waveFileFilter).filter;
    const std::optional<QString> chosen
        = core::withTopmostOff(mainWindow, [&] { return environment.dialogs.openFile(mainWindow.mainWindow(), {}, filter); });
    if (!chosen || chosen->isEmpty()) {
        item->setChecked(false);
        environment.settings.write(setting, noSound);
        return {};
    }
    // Only the last three characters are tested, with no dot required: "Wav" fails, while "xwav"
    // passes.
    if (chosen->endsWith(QStringLiteral("WAV")) || chosen->endsWith(QStringLiteral("wav"))) {
        environment.settings.write(setting, *chosen);
        item->setChecked(true);
        return *chosen;
    }
    // Neither cancelled nor a WAVE name: the setting is left unwritten and the check mark returns
    // to its state before the click.
    item->setChecked(wasChecked);
    return current;
}

} // namespace varen::reminders
