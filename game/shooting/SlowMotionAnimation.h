#pragma once

#include "engine/core/Asset.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class World;
}

namespace game {

// One designed change of the time scale (and optionally the physics step), played in real time.
class SlowMotionAnimation : public engine::Asset {
public:
    static constexpr const char* TypeName = "SlowMotionAnimation";
    // The normal physics step; the physics step follows the time scale as a factor of it.
    static constexpr float DefaultFixedDeltaTime = 0.02f;

    float targetValue = 1.0f;
    // Real seconds.
    float duration = 0.3f;
    engine::Ease ease = engine::Ease::Linear;
    bool useFixedDeltaTime = true;

    void Reflect(engine::Fields& fields) override;

    // A started sequence from the current time scale (and step factor) to `targetValue`.
    engine::Sequence Play(engine::World& world) const;
};

}  // namespace game
