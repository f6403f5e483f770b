/*
 * Moves an object along a path by keeping a travelled distance and stepping it towards a target
 * distance. Each step turns that distance into a position and rotation, and reaching the target
 * swaps it for the other end of the range set when the path is loaded.
 */
#include "game/units/WanderBetweenPoints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void WanderBetweenPoints::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, moveSpeed, {0.0, 1e6});
}

void WanderBetweenPoints::LoadPath(APath* path) {
    _path.Reset(path);
    const float length = path != nullptr ? path->Length() : 0.0f;
    // A path 10 units long gives 0 to 9.999; no path, or one shorter than the margin, gives 0 to
    // 0.
    _distancesRange = FloatRange(0.0f, std::max(0.0f, length - EndMargin));
}

void WanderBetweenPoints::Activate() {
    _distanceTravelled = 0.0f;
    _state = State::Moving;
    if (APath* path = _path.Get()) {
        GetTransform().SetPosition(path->GetPointAtDistance(0.0f));
    }
}

void WanderBetweenPoints::OnFixedUpdate() {
    if (_state == State::Moving) {
        Move();
    }
}

void WanderBetweenPoints::Move() {
    APath* path = _path.Get();
    if (path == nullptr) {
        return;
    }
    const float step = moveSpeed * GetWorld().GetTime().DeltaTime();
    const float remaining = _targetDistance - _distanceTravelled;
    // Within one step of the target it lands exactly there: from 9.95 towards 9.999 with a step of
    // 0.1, the result is 9.999, not 10.05.
    _distanceTravelled =
        std::abs(remaining) <= step ? _targetDistance : _distanceTravelled + std::copysign(step, remaining);

    glm::vec3 euler = engine::Transform::ToEuler(path->GetRotationAtDistance(_distanceTravelled));
    if (_direction <= 0) {
        euler.y += 180.0f;
    }
    euler.z = 0.0f;
    GetTransform().SetPositionAndRotation(path->GetPointAtDistance(_distanceTravelled),
                                          engine::Transform::Euler(euler));

    // Exact equality works because the clamp above assigns the target itself; the new direction
    // shows from the next step.
    if (_distanceTravelled == _targetDistance) {
        _direction = -_direction;
        _targetDistance = _direction > 0 ? _distancesRange.max : _distancesRange.min;
    }
}

}  // namespace game
