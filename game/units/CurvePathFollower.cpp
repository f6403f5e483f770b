/*
 * Moves its object along a bezier path, with distanceTravelled as the state of the ride. OnEnable
 * sets it from normalizedPosition, Step advances it and writes the pose, and a change to the path
 * derives it again.
 */
#include "game/units/CurvePathFollower.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void CurvePathFollower::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, isActive);
    LONGSHOT_FIELD(fields, freezeRotation);
    LONGSHOT_FIELD(fields, normalOffset);
    LONGSHOT_FIELD(fields, normalizedPosition, {0.0, 1.0});
    LONGSHOT_FIELD(fields, path);
    LONGSHOT_FIELD(fields, endOfPathInstruction);
    LONGSHOT_FIELD(fields, speed);
    LONGSHOT_FIELD(fields, distanceTravelled);
}

void CurvePathFollower::OnEnable() {
    if (path == nullptr) {
        return;
    }
    const engine::SampledPath& sampled = path->Path();
    // Overwrites any distance set before enabling.
    distanceTravelled = sampled.GetClosestDistanceAlongPath(
        sampled.GetPointAtTime(normalizedPosition, engine::EndOfPathInstruction::Loop));
    _pathChanged = path->Changed().Connect(this, [this] { OnPathChanged(); });
}

void CurvePathFollower::OnDisable() {
    _pathChanged.Disconnect();
}

void CurvePathFollower::OnUpdate() {
    if (isActive) {
        Step();
    }
}

void CurvePathFollower::Prewarm() {
    // Step doesn't look at isActive, so this also moves a parked follower.
    Step();
    isActive = false;
}

void CurvePathFollower::Step() {
    if (path == nullptr) {
        return;
    }
    const engine::SampledPath& sampled = path->Path();
    // The sum is left unwrapped; endOfPathInstruction is applied at each sampling. Speed 3 over
    // 0.02 s adds 0.06.
    distanceTravelled += speed * GetWorld().GetTime().DeltaTime();
    const glm::vec3 normal = sampled.GetNormalAtDistance(distanceTravelled, endOfPathInstruction);
    // Multiplied per axis: offset (0, 2, 0) with normal (0.6, 0.8, 0) shifts by (0, 1.6, 0).
    const glm::vec3 position =
        sampled.GetPointAtDistance(distanceTravelled, endOfPathInstruction) + normalOffset * normal;
    const glm::vec3 euler = ZeroFrozenAxes(
        engine::Transform::ToEuler(sampled.GetRotationAtDistance(distanceTravelled, endOfPathInstruction)),
        freezeRotation);
    GetTransform().SetPositionAndRotation(position, engine::Transform::Euler(euler));
}

void CurvePathFollower::OnPathChanged() {
    if (path != nullptr) {
        // The old distance may mean another place on the reshaped path, so the ride resumes
        // nearest to where the object is now.
        distanceTravelled = path->Path().GetClosestDistanceAlongPath(GetTransform().Position());
    }
}

}  // namespace game
