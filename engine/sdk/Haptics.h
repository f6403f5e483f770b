#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/sdk/HapticKind.h"

namespace engine {

// A rumble: strength 0..1 for a number of milliseconds.
struct HapticPattern {
    float strength = 0.0f;
    int milliseconds = 0;
};

// The rumble each kind plays; None plays nothing (zero length).
HapticPattern PatternOf(HapticKind kind);

// Vibration through SDL's haptic devices. The first device is opened on the first request; without one
// (a desktop with no rumble pad, a headless run) a request plays nothing. Every request that plays a
// pattern is also announced on Played, device or not, so game code can be checked without hardware.
class Haptics {
public:
    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    void Play(HapticKind kind);
    // Whether a rumble-capable device was found (looks for one on first call).
    bool HasDevice();
    // Off: never touches SDL (headless runs and tests that must not probe devices).
    void SetUseDevice(bool use) { useDevice_ = use; }

    Event<HapticKind>& Played() { return played_; }

private:
    struct Device;
    bool OpenDevice();

    std::unique_ptr<Device> device_;
    bool tried_ = false;
    bool useDevice_ = true;
    Signal<HapticKind> played_;
};

}  // namespace engine
