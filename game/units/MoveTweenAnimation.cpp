/*
 * Turns the tuned settings into a running local move and hands the tween to the caller. The tween
 * service comes from the moved object's world, because this struct is no component and has no
 * world.
 */
#include "game/units/MoveTweenAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void MoveTweenAnimation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, duration, {0.0, 1e6});
    LONGSHOT_FIELD(fields, isSpeedBased);
    LONGSHOT_FIELD(fields, ease);
}

engine::Tween MoveTweenAnimation::Execute(engine::Transform& moveObject,
                                          const glm::vec3& targetPosition) const {
    engine::Tweens& tweens = moveObject.Object().GetWorld().Get<engine::Tweens>();
    // For a move of 3 units, duration 0.3 means 0.3 seconds, or 10 seconds when speed based.
    return tweens.LocalMove(moveObject, targetPosition, duration).SetSpeedBased(isSpeedBased).SetEase(ease);
}

}  // namespace game
