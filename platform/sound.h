#pragma once

namespace varen::platform {

// Sounds the organiser makes; tests count them through a scripted implementation.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};

} // namespace varen::platform
