/*
 * Turns a haptic kind into an SDL rumble and keeps a record of it. Play looks up the pattern,
 * tries the device, then updates the history, the count for that kind and the Played signal,
 * whether or not a device was there. The search for a device runs once, on the first Play with a
 * pattern or the first HasDevice call, and tried_ remembers that it ran. SetUseDevice therefore
 * has to come before that moment to have an effect.
 */
#include "engine/sdk/Haptics.h"

#include <SDL.h>

namespace engine {

// Holds the SDL handle and the subsystem reference together, so the handle is closed before the
// subsystem it belongs to is quit. A half-built Device gives back just what it acquired.
struct Haptics::Device {
    SDL_Haptic* haptic = nullptr;
    bool subsystem = false;

    ~Device() {
        if (haptic != nullptr) {
            SDL_HapticClose(haptic);
        }
        if (subsystem) {
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }
};

HapticPattern PatternOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return {0.25f, 15};
        case HapticKind::Success:
            return {0.6f, 60};
        case HapticKind::Warning:
            return {0.75f, 90};
        case HapticKind::Failure:
            return {1.0f, 140};
        case HapticKind::LightImpact:
            return {0.35f, 20};
        case HapticKind::MediumImpact:
            return {0.6f, 30};
        case HapticKind::HeavyImpact:
            return {1.0f, 45};
        case HapticKind::RigidImpact:
            return {0.9f, 15};
        case HapticKind::SoftImpact:
            return {0.4f, 50};
        case HapticKind::None:
            break;
    }
    return {0.0f, 0};
}

Haptics::Haptics() {
    history_.reserve(HistoryLength);
}
Haptics::~Haptics() = default;

bool Haptics::OpenDevice() {
    if (tried_) {
        return device_ != nullptr && device_->haptic != nullptr;
    }
    // Set before the attempt, so a failed search is not repeated on later requests.
    tried_ = true;
    if (!useDevice_) {
        return false;
    }
    auto device = std::make_unique<Device>();
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return false;
    }
    device->subsystem = true;
    for (int i = 0; i < SDL_NumHaptics() && device->haptic == nullptr; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic == nullptr) {
            continue;
        }
        // A device that opens but cannot do the simple rumble is closed, and the search moves on
        // to the next index.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            device->haptic = haptic;
        } else {
            SDL_HapticClose(haptic);
        }
    }
    if (device->haptic == nullptr) {
        return false;  // the subsystem is released with `device`
    }
    device_ = std::move(device);
    return true;
}

bool Haptics::HasDevice() {
    return OpenDevice();
}

void Haptics::Play(HapticKind kind) {
    const HapticPattern pattern = PatternOf(kind);
    // None has zero length and leaves here, before the history, the counts and the signal.
    if (pattern.milliseconds <= 0) {
        return;
    }
    if (OpenDevice()) {
        SDL_HapticRumblePlay(device_->haptic, pattern.strength, static_cast<Uint32>(pattern.milliseconds));
    }
    if (history_.size() == HistoryLength) {
        history_.erase(history_.begin());
    }
    history_.push_back(kind);
    ++counts_[static_cast<std::size_t>(kind)];
    // Raised last, so a listener that reads History or PlayedCount finds this request already in
    // them.
    played_.Raise(kind);
}

}  // namespace engine
