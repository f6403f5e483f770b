#pragma once

#include "engine/core/Component.h"
#include "game/services/HapticFeedbackEventChannel.h"

namespace game {

// Plays what the channel asks for through the device's haptics.
class HapticsManager : public engine::Component {
public:
    static constexpr const char* TypeName = "HapticsManager";

    HapticFeedbackEventChannel* eventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;
    void TryPlay(HapticTypes kind);
    bool IsActive() const { return _isActive; }
    // The player's vibration switch.
    void SetActive(bool active) { _isActive = active; }

protected:
    void OnCreate() override;

private:
    bool _isActive = true;
};

// Raises its kind on the channel when executed by scene wiring. Phones here speak one haptics API, so
// the iOS kind is kept for content but not used.
class HapticFeedback : public engine::Component {
public:
    static constexpr const char* TypeName = "HapticFeedback";

    HapticTypes iOSFeedbackType = HapticTypes::None;
    HapticTypes androidFeedbackType = HapticTypes::None;
    HapticFeedbackEventChannel* eventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;
    void Execute();
};

// Raises its kind every few frames for a while.
class HapticContinuousFeedback : public engine::Component {
public:
    static constexpr const char* TypeName = "HapticContinuousFeedback";

    int framesFrequency = 1;
    HapticTypes type = HapticTypes::None;
    HapticFeedbackEventChannel* eventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;
    // Raises `type` every `framesFrequency` frames for `duration` seconds of game time.
    void Call(float duration);
    void Stop();

private:
    engine::Routine Vibrate(float duration);
};

}  // namespace game
