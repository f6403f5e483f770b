/*
 * Keeps a distance along a path, advances it each frame and places the object at that distance
 * with the path's rotation. Passing the end stops the run and fires the callback before the object
 * is placed.
 */
#include "game/units/PathFollower.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void PathFollower::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, speed, {0.0, 1e6});
    LONGSHOT_FIELD(fields, isActive);
    LONGSHOT_FIELD(fields, freezeRotation);
    fields("path", _path);
}

void PathFollower::MoveFromClosestPathPoint(const glm::vec3& p) {
    isActive = true;
    // Without a path the follower is still switched on and keeps its old distance, so it rides
    // once a path is set.
    if (APath* path = _path.Get()) {
        _distanceTravelled = path->GetClosestDistanceAlongPath(p);
    }
}

void PathFollower::OnUpdate() {
    APath* path = _path.Get();
    if (path == nullptr || !isActive) {
        return;
    }
    _distanceTravelled += speed * GetWorld().GetTime().DeltaTime();
    if (_distanceTravelled > path->Length()) {
        isActive = false;
        // On a path of length 10, a step to 10.05 is pulled back to 9.99. The max keeps a path
        // shorter than the margin at 0.
        _distanceTravelled = std::max(0.0f, path->Length() - EndMargin);
        if (_finishedCallback) {
            // Cleared first, so the callback may hand over the next run's callback.
            std::function<void()> callback = std::move(_finishedCallback);
            _finishedCallback = nullptr;
            callback();
        }
        // The callback may have loaded another path.
        path = _path.Get();
        if (path == nullptr) {
            return;
        }
    }

    const glm::vec3 euler = ZeroFrozenAxes(
        engine::Transform::ToEuler(path->GetRotationAtDistance(_distanceTravelled)), freezeRotation);
    GetTransform().SetPositionAndRotation(path->GetPointAtDistance(_distanceTravelled),
                                          engine::Transform::Euler(euler));
}

}  // namespace game
