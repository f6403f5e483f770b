#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/PoolEffect.h"

namespace game {

class PoolEffect;

// Shows a scene effect at most once per `delay` seconds of game time.
class EffectFeedbackWithDelay : public engine::Component {
public:
    static constexpr const char* TypeName = "EffectFeedbackWithDelay";

    float delay = 0.5f;
    engine::Ref<PoolEffect> effect;

    void Reflect(engine::Fields& fields) override;

    void Execute();
    void Reset();

protected:
    void OnEnable() override;

private:
    double _lastTime = 0.0;
};

}  // namespace game
