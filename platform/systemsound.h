// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound.h"

#include <QObject>

namespace varen::platform {

// The desktop's own beep, and WAVE files through Qt Multimedia, in the module varen-waveplayer.so
// loaded at the first sound. A sound plays to its end; several may play at once.
class SystemSound final : public QObject, public Sound {
public:
    void beep() override;
    bool play(const QString& wavePath) override;
};

} // namespace varen::platform
