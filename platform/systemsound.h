#pragma once

#include "platform/sound.h"

namespace varen::platform {

// The desktop's own sounds.
class SystemSound final : public Sound {
public:
    void beep() override;
};

} // namespace varen::platform
