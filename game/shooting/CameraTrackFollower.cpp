/*
 * Moves a camera's dolly along its path by advancing _time from 0 to 1 and writing the eased value
 * as the path position. Setup gives the path and look target, Activate starts the ride from the
 * beginning, and OnUpdate carries it on until _time reaches 1. Reset stops it and clears the
 * camera's targets but leaves the path in place.
 */
#include "game/shooting/CameraTrackFollower.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void CameraTrackFollower::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, followDuration, {0.0, 1e6});
    LONGSHOT_FIELD(fields, followEase);
    LONGSHOT_FIELD(fields, camera);
}

void CameraTrackFollower::OnCreate() {
    if (camera && Dolly() == nullptr) {
        GetWorld().GetLog().Error("CameraTrackFollower on '{}': its camera has no tracked-dolly stage",
                                  Object().Name());
    }
    Reset();
}

void CameraTrackFollower::OnEnable() {
    SetPathPosition(0.0f);
}

engine::TrackedDolly* CameraTrackFollower::Dolly() const {
    engine::VirtualCamera* virtualCamera = camera.Get();
    return virtualCamera != nullptr ? virtualCamera->Dolly() : nullptr;
}

void CameraTrackFollower::SetPathPosition(float position) {
    if (engine::TrackedDolly* dolly = Dolly()) {
        dolly->pathPosition = position;
    }
}

void CameraTrackFollower::Setup(engine::DollyPath* path, engine::Transform* lookAt) {
    if (engine::TrackedDolly* dolly = Dolly()) {
        dolly->path = path;
    }
    SetLookTarget(lookAt);
}

void CameraTrackFollower::Activate() {
    _isActive = true;
    _time = 0.0f;
    SetPathPosition(0.0f);
}

void CameraTrackFollower::SetLookTarget(engine::Transform* target) {
    if (engine::VirtualCamera* virtualCamera = camera.Get()) {
        virtualCamera->lookAt = target;
    }
}

void CameraTrackFollower::Reset() {
    _isActive = false;
    _time = 0.0f;
    if (engine::VirtualCamera* virtualCamera = camera.Get()) {
        virtualCamera->lookAt = nullptr;
        virtualCamera->follow = nullptr;
    }
    SetPathPosition(0.0f);
}

void CameraTrackFollower::OnUpdate() {
    // Reaching 1 ends the movement but leaves _isActive set, so Progress rather than IsActive
    // tells that the ride is over.
    if (!_isActive || _time >= 1.0f) {
        return;
    }
    // A zero duration arrives at once; progress never runs past the last waypoint.
    const float step = followDuration > 0.0f ? GetWorld().GetTime().DeltaTime() / followDuration : 1.0f;
    // With a duration of 2 s, a 0.5 s frame adds 0.25; from 0.9 that would make 1.15 and is cut to
    // 1.
    _time = std::min(1.0f, _time + step);
    SetPathPosition(engine::Evaluate(followEase, _time));
}

}  // namespace game
