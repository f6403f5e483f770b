#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/sdk/HapticKind.h"

namespace engine {
class Log;
}

namespace game {

using HapticTypes = engine::HapticKind;

// The shared channel vibration requests travel on; the haptics manager listens.
class HapticFeedbackEventChannel : public engine::Asset {
public:
    static constexpr const char* TypeName = "HapticFeedbackEventChannel";

    engine::Event<HapticTypes>& OnHapticFeedbackRequested() { return _requested; }
    // Assets have no world, so the caller names the log the missing-listener warning goes to.
    void RaiseEvent(HapticTypes kind, engine::Log& log);

private:
    engine::Signal<HapticTypes> _requested{"HapticFeedbackEventChannel.OnHapticFeedbackRequested"};
};

// A feedback kind as a shareable asset.
class HapticFeedbackTypeSO : public engine::Asset {
public:
    static constexpr const char* TypeName = "HapticFeedbackTypeSO";

    HapticTypes feedbackType = HapticTypes::None;

    void Reflect(engine::Fields& fields) override;
};

// A feedback kind bound to a channel, called from scene wiring.
class HapticFeedbackSO : public engine::Asset {
public:
    static constexpr const char* TypeName = "HapticFeedbackSO";

    HapticTypes type = HapticTypes::None;
    HapticFeedbackEventChannel* eventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;
    void Call(engine::Log& log);
};

}  // namespace game
