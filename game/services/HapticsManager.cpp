/*
 * Holds both ends of the haptics channel: the feedback components raise kinds on it, and the
 * manager subscribes to it and plays them on the device. Sender and manager meet only if they
 * point at the same channel asset.
 */
#include "game/services/HapticsManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/sdk/Haptics.h"

namespace game {

void HapticsManager::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, eventChannel);
}

void HapticsManager::OnCreate() {
    if (eventChannel != nullptr) {
        eventChannel->OnHapticFeedbackRequested().Subscribe(this, &HapticsManager::TryPlay);
    }
}

void HapticsManager::TryPlay(HapticTypes kind) {
    // The subscription stays while vibration is off, so the channel still has its listener and
    // logs no warning.
    if (_isActive) {
        GetWorld().Get<engine::Haptics>().Play(kind);
    }
}

void HapticFeedback::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, iOSFeedbackType);
    LONGSHOT_FIELD(fields, androidFeedbackType);
    LONGSHOT_FIELD(fields, eventChannel);
}

void HapticFeedback::Execute() {
    if (eventChannel != nullptr) {
        eventChannel->RaiseEvent(androidFeedbackType, GetWorld().GetLog());
    }
}

void HapticContinuousFeedback::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, framesFrequency, {0, 100000});
    LONGSHOT_FIELD(fields, type);
    LONGSHOT_FIELD(fields, eventChannel);
}

// Does not end a run already going, so two calls pulse side by side; Stop ends both.
void HapticContinuousFeedback::Call(float duration) {
    StartRoutine(Vibrate(duration));
}

void HapticContinuousFeedback::Stop() {
    StopAllRoutines();
}

engine::Routine HapticContinuousFeedback::Vibrate(float duration) {
    const engine::Time& time = GetWorld().GetTime();
    const double start = time.GameTime();
    // Time is checked only before a pulse. With 0.02 s frames, a frequency of 2 and a duration of
    // 0.1 s, pulses fall at 0, 0.04 and 0.08 s; a duration of 0 gives none.
    while (start + duration > time.GameTime()) {
        if (eventChannel != nullptr) {
            eventChannel->RaiseEvent(type, GetWorld().GetLog());
        }
        // At least one frame between pulses: a frequency of 0 would otherwise never let time move on.
        for (int frame = 0; frame < std::max(1, framesFrequency); ++frame) {
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace game
