// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::platform {

// Sounds the organiser makes; tests count them through a scripted implementation.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
    // Starts a WAVE file in the background and returns at once; false when the file is missing or
    // is no WAVE file, so that the caller can sound something else.
    virtual bool play(const QString& wavePath) = 0;
};

// Whether the file starts as a RIFF WAVE file does.
bool looksLikeWave(const QString& path);

} // namespace varen::platform
