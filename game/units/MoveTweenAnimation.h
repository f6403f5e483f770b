#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace game {

// A designer-tuned local move, kept as a field of the component that plays it.
struct MoveTweenAnimation {
    // Seconds, or units per second when speed based.
    float duration = 0.3f;
    bool isSpeedBased = false;
    engine::Ease ease = engine::Ease::EaseOutQuad;

    void Reflect(engine::Fields& fields);

    // Starts moving the object's local position to `targetPosition`; the tween dies with the object.
    engine::Tween Execute(engine::Transform& moveObject, const glm::vec3& targetPosition) const;
};

}  // namespace game
