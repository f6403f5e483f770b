/*
 * Each update moves the object towards a stored goal and turns it towards the target's rotation,
 * both at a limited rate.
 */
#include "game/units/TargetFollowerWithNormalOffset.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/units/StepTowards.h"

namespace game {

void TargetFollowerWithNormalOffset::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, speed, {0.0, 1e6});
    LONGSHOT_FIELD(fields, rotationSpeed, {0.0, 1e6});
    LONGSHOT_FIELD(fields, offset);
    LONGSHOT_FIELD(fields, target);
}

void TargetFollowerWithNormalOffset::OnUpdate() {
    engine::Transform* followed = target.Get();
    if (followed == nullptr) {
        return;
    }
    const glm::vec3 targetPosition = followed->Position();
    if (targetPosition != _targetLastPosition) {
        _targetLastPosition = targetPosition;
        // With right (1, 0, 0), forward (0, 0, 1) and offset (1, 2, -3), a target at (10, 0, 0)
        // gives (11, 2, -3).
        _movePosition = targetPosition + followed->Right() * offset.x +
                        glm::vec3(0.0f, 1.0f, 0.0f) * offset.y + followed->Forward() * offset.z;
    }
    const float dt = GetWorld().GetTime().DeltaTime();
    engine::Transform& own = GetTransform();
    // The rotation is read afresh, so a target turning in place still turns the follower. At speed
    // 5 and a 0.02 s frame the step is 0.1 units.
    own.SetPositionAndRotation(
        StepTowards::Position(own.Position(), _movePosition, speed * dt),
        StepTowards::Rotation(own.Rotation(), followed->Rotation(), rotationSpeed * dt));
}

}  // namespace game
