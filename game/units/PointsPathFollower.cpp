/*
 * Walks the object through the points in order, one step per physics tick, with _pointIndex
 * marking the point being approached. Activate resets that index and stores the callback; Finish
 * clears the active flag before calling it. Deactivate stops the walk without calling back.
 */
#include "game/units/PointsPathFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/CameraState.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/units/StepTowards.h"

namespace game {

void PointsPathFollower::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, autoActivate);
    LONGSHOT_FIELD(fields, speed, {0.0, 1e6});
    LONGSHOT_FIELD(fields, pointsArray);
}

void PointsPathFollower::OnEnable() {
    if (autoActivate) {
        // Passes no callback, so enabling the object again restarts from point 0 and drops a
        // callback stored earlier.
        Activate();
    }
}

void PointsPathFollower::Activate(std::function<void()> callback) {
    _isFinished = false;
    _pointIndex = 0;
    _isActive = true;
    _callback = std::move(callback);
}

void PointsPathFollower::Deactivate() {
    _isActive = false;
    _isFinished = false;
}

bool PointsPathFollower::HasPoints() const {
    const PointsArray* points = pointsArray.Get();
    return points != nullptr && points->Count() > 0;
}

float PointsPathFollower::TimeToStartPoint() const {
    const engine::Transform* start = HasPoints() ? (*pointsArray)[0] : nullptr;
    if (start == nullptr) {
        return 0.0f;
    }
    const float distance = glm::length(start->Position() - GetTransform().Position());
    // Avoids dividing by zero. At speed 2, a start point 6 units away gives 3 seconds.
    if (speed <= 0.0f) {
        return distance > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return distance / speed;
}

void PointsPathFollower::OnFixedUpdate() {
    if (!_isActive) {
        return;
    }
    const PointsArray* points = pointsArray.Get();
    // The array is read afresh each step, so one that is gone, empty or has shrunk below the index
    // ends the walk here.
    if (points == nullptr || _pointIndex >= points->Count()) {
        Finish();
        return;
    }
    const engine::Transform* point = (*points)[_pointIndex];
    if (point != nullptr) {
        const float dt = GetWorld().GetTime().DeltaTime();
        engine::Transform& transform = GetTransform();
        const glm::vec3 target = point->Position();
        const glm::vec3 position = StepTowards::Position(transform.Position(), target, speed * dt);
        glm::quat rotation = transform.Rotation();
        // On the point itself there is no direction left to look along, so the rotation is kept.
        if (position != target) {
            rotation =
                StepTowards::Rotation(rotation, engine::LookRotation(target - position), TurnSpeed * dt);
        }
        transform.SetPositionAndRotation(position, rotation);
        if (position != target) {
            return;
        }
    }
    // Reached when the step landed on the point or the point is gone. Moving on takes one tick per
    // point, so the walk to the next one begins on the following tick.
    ++_pointIndex;
    if (_pointIndex >= points->Count()) {
        Finish();
    }
}

void PointsPathFollower::Finish() {
    _isFinished = true;
    _isActive = false;
    if (_callback) {
        _callback();
    }
}

}  // namespace game
