/*
 * Steps the object towards a fixed point each frame while active, then ends the walk and reports
 * it. Activate only resets the flags, so the target has to be set separately.
 */
#include "game/units/MoveToTargetPosition.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/units/StepTowards.h"

namespace game {

void MoveToTargetPosition::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, speed, {0.0, 1e6});
    LONGSHOT_FIELD(fields, targetPosition);
}

void MoveToTargetPosition::SetTargetPosition(const glm::vec3& position) {
    targetPosition = position;
    _isLoaded = true;
}

void MoveToTargetPosition::Activate() {
    _isActive = true;
    _isFinished = false;
}

void MoveToTargetPosition::OnUpdate() {
    if (!_isActive) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const glm::vec3 position =
        StepTowards::Position(transform.Position(), targetPosition, speed * GetWorld().GetTime().DeltaTime());
    transform.SetPosition(position);
    // The exact comparison relies on the last step landing on the target itself. Facing is skipped
    // there, since the remaining direction would be zero.
    if (position != targetPosition) {
        transform.SetForward(targetPosition - position);
        return;
    }
    _isActive = false;
    _isFinished = true;
    if (_finishedCallback) {
        // The flags are already settled and the member emptied, so the callback may start another
        // walk.
        std::function<void()> callback = std::move(_finishedCallback);
        _finishedCallback = nullptr;
        callback();
    }
}

}  // namespace game
