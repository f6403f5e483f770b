#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

// A part flying onto its attachment point: it is reparented there keeping its pose, then moves, turns and
// scales into the point's frame together.
class GunPlacePartTweenAnimation : public engine::Component {
public:
    static constexpr const char* TypeName = "GunPlacePartTweenAnimation";

    float duration = 0.35f;
    engine::Ease ease = engine::Ease::EaseOutQuad;

    void Reflect(engine::Fields& fields) override;

    // The caller adds what follows the flight to the returned sequence.
    engine::Sequence Execute(engine::Transform& moveObject, engine::Transform& targetPoint) const;
};

}  // namespace game
