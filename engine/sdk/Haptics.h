#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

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
    // The latest kinds played, oldest first; only the last HistoryLength are kept.
    static constexpr std::size_t HistoryLength = 64;
    const std::vector<HapticKind>& History() const { return history_; }
    // Every kind played since start, per kind (the bot's report and tests read it).
    int PlayedCount(HapticKind kind) const { return counts_[static_cast<std::size_t>(kind)]; }

private:
    struct Device;
    bool OpenDevice();

    std::unique_ptr<Device> device_;
    bool tried_ = false;
    bool useDevice_ = true;
    Signal<HapticKind> played_;
    std::vector<HapticKind> history_;
    std::array<int, static_cast<std::size_t>(HapticKind::None) + 1> counts_{};
};

}  // namespace engine
