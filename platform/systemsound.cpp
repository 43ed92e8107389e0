// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/systemsound.h"

#include "platform/programmodule.h"

#include <QApplication>

namespace varen::platform {

namespace {

constexpr const char* wavePlayerModule = "varen-waveplayer.so";
using PlayWave = void (*)(const QString& wavePath, QObject* owner);

// The entry is cast to the signature varenPlayWave is exported with. A null entry makes play fall
// back to the beep.
PlayWave loadWavePlayer() { return reinterpret_cast<PlayWave>(programModuleEntry(wavePlayerModule, "varenPlayWave").entry); }

} // namespace

void SystemSound::beep() { QApplication::beep(); }

bool SystemSound::play(const QString& wavePath)
{
    // A missing or non-WAVE file returns false before the module is ever loaded.
    if (!looksLikeWave(wavePath))
        return false;
    // Static, so the module is looked up once, at the first WAVE played. Its result, null too, is
    // kept for every later call.
    static const PlayWave player = loadWavePlayer();
    if (player)
        player(wavePath, this);
    else
        QApplication::beep(); // installed without its player: a sound all the same
    return true;
}

} // namespace varen::platform
