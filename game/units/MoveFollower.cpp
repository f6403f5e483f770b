/*
 * Copies a target's position onto the object, axis by axis. The three update hooks funnel into one
 * follow step, and updateType lets just one of them through, so the copy happens once per chosen
 * tick.
 */
#include "game/units/MoveFollower.h"

#include "engine/core/World.h"
#include "game/foundation/Range.h"

namespace game {

void MoveFollower::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, isActive);
    LONGSHOT_FIELD(fields, target);
    LONGSHOT_FIELD(fields, updateType);
    LONGSHOT_FIELD(fields, freezeAxis);
    LONGSHOT_FIELD(fields, hasBounds);
    LONGSHOT_FIELD(fields, bounds);
}

void MoveFollower::OnUpdate() {
    if (updateType == UpdateType::None) {
        Follow();
    }
}

void MoveFollower::OnLateUpdate() {
    if (updateType == UpdateType::Late) {
        Follow();
    }
}

void MoveFollower::OnFixedUpdate() {
    if (updateType == UpdateType::Fixed) {
        Follow();
    }
}

void MoveFollower::Follow() {
    const engine::Transform* followed = target.Get();
    if (!isActive || followed == nullptr) {
        return;
    }
    const glm::vec3 to = followed->Position();
    if (to.y < LowestHeight) {
        return;
    }
    engine::Transform& transform = GetTransform();
    // Starts from the follower's own position, so an axis that is frozen or skipped keeps its
    // value. With the target at y = -0.005, x and z are still copied but y stays.
    glm::vec3 position = transform.Position();
    if (!freezeAxis.x) {
        position.x = hasBounds ? Range::Clamp(bounds, to.x) : to.x;
    }
    if (!freezeAxis.y && to.y >= 0.0f) {
        position.y = to.y;
    }
    if (!freezeAxis.z) {
        position.z = to.z;
    }
    transform.SetPosition(position);
}

}  // namespace game
