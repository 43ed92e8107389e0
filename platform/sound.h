#pragma once

namespace varen::platform {

// Sounds the organiser makes; tests count them through a scripted implementation.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};

class SystemSound final : public Sound {
public:
    void beep() override;
};

} // namespace varen::platform
