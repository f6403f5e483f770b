/*
 * Builds one part's flight as a single joined sequence of move, turn and scale, linked to the
 * moving object and handed back so the caller can chain on it.
 */
#include "game/lobby/GunPlacePartTweenAnimation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void GunPlacePartTweenAnimation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, duration, {0.0, 100.0});
    LONGSHOT_FIELD(fields, ease);
}

engine::Sequence GunPlacePartTweenAnimation::Execute(engine::Transform& moveObject,
                                                     engine::Transform& targetPoint) const {
    // This comes before the tweens because their goals are local: zero offset and identity
    // rotation mean the point's own pose only once the point is the parent.
    moveObject.SetParent(&targetPoint, true);
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    engine::Sequence sequence = tweens.MakeSequence();
    sequence.Append(tweens.LocalMove(moveObject, glm::vec3(0.0f), duration))
        .Join(tweens.LocalRotateQuaternion(moveObject, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), duration))
        .Join(tweens.Scale(moveObject, 1.0f, duration))
        .SetEase(ease)
        .SetLink(moveObject.Object());
    return sequence;
}

}  // namespace game
