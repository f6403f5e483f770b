/*
 * Computes a virtual camera's pose once per frame in two stages, body position and then aim
 * rotation, and writes it to the camera's own object. That written position is also the starting
 * point of the next frame's damping. Enabling registers the camera with the CameraRig under a
 * fresh activation number, and disabling removes it.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraRig.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void VirtualCamera::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, priority);
    LONGSHOT_FIELD(fields, follow);
    LONGSHOT_FIELD(fields, lookAt);
    LONGSHOT_FIELD(fields, body);
    LONGSHOT_FIELD(fields, aim);
    LONGSHOT_FIELD(fields, followOffset);
    LONGSHOT_FIELD(fields, followSpace);
    LONGSHOT_FIELD(fields, followDamping, {0.0, 1e6});
    LONGSHOT_FIELD(fields, lens);
    LONGSHOT_FIELD(fields, pov);
    LONGSHOT_FIELD(fields, dolly);
    LONGSHOT_FIELD(fields, blendHint);
}

const std::string& VirtualCamera::Name() const {
    return Object().Name();
}

void VirtualCamera::Prioritize() {
    // Only the activation number changes, so this matters among cameras of equal priority.
    activationSequence_ = GetWorld().Get<CameraRig>().NextActivation();
}

void VirtualCamera::OnEnable() {
    CameraRig& rig = GetWorld().Get<CameraRig>();
    activationSequence_ = rig.NextActivation();
    rig.Add(*this);
    // Going live starts from rest: no leftover axis speed, no damping from an old position.
    pov.horizontal.ResetMotion();
    pov.vertical.ResetMotion();
    // Makes the next computed pose count as the first, so a following camera snaps to its goal.
    hasState_ = false;
}

void VirtualCamera::OnDisable() {
    // Find is used because the rig may be absent here, and then there is nothing to leave.
    if (CameraRig* rig = GetWorld().Find<CameraRig>()) {
        rig->Remove(*this);
    }
}

glm::vec3 VirtualCamera::BodyPosition(float deltaTime, bool first) {
    const Transform& own = GetTransform();
    if (body == BodyStage::Follow) {
        const Transform* target = follow.Get();
        if (target == nullptr) {
            return own.Position();
        }
        const glm::vec3 offset =
            followSpace == FollowSpace::Target ? target->Rotation() * followOffset : followOffset;
        const glm::vec3 goal = target->Position() + offset;
        if (first || followDamping <= 0.0f) {
            return goal;
        }
        // Share of the gap that remains: with damping 0.5 and a step of 0.5 s, exp(-1) is about
        // 0.37, so 63% is closed. Two half steps multiply to the same share as one full step, so
        // the result against a still target does not depend on frame rate.
        const float keep = std::exp(-std::max(0.0f, deltaTime) / followDamping);
        return glm::mix(goal, own.Position(), keep);
    }
    if (body == BodyStage::TrackedDolly) {
        const DollyPath* path = dolly.path.Get();
        if (path == nullptr || path->WaypointCount() == 0) {
            return own.Position();
        }
        if (dolly.autoDolly && follow) {
            // The result is stored in the field, so switching autoDolly off carries on from the
            // current place, and AimRotation reads the same position.
            dolly.pathPosition = path->ClosestPosition(follow->Position());
        }
        dolly.pathPosition = glm::clamp(dolly.pathPosition, 0.0f, 1.0f);
        return path->PointAt(dolly.pathPosition) + path->RotationAt(dolly.pathPosition) * dolly.pathOffset;
    }
    return own.Position();
}

// Needs this frame's body position, so it runs after BodyPosition. Whatever finds no usable
// direction keeps the object's current rotation.
glm::quat VirtualCamera::AimRotation(const glm::vec3& position, float deltaTime) {
    if (aim == AimStage::Pov) {
        pov.Update(deltaTime);
        return pov.Rotation();
    }
    if (aim == AimStage::LookAt && lookAt) {
        const glm::vec3 direction = lookAt->Position() - position;
        // A target on top of the camera gives no direction to face.
        if (glm::dot(direction, direction) > 1e-12f) {
            return LookRotation(direction);
        }
    }
    if (aim == AimStage::None && body == BodyStage::TrackedDolly && dolly.orientToPath && dolly.path) {
        return dolly.path->RotationAt(dolly.pathPosition);
    }
    return GetTransform().Rotation();
}

const CameraState& VirtualCamera::UpdateState(float deltaTime) {
    const std::int64_t frame = GetWorld().GetTime().FrameCount();
    // A second update in one frame would advance the axes and damping twice.
    if (frame == updatedFrame_) {
        return state_;
    }
    updatedFrame_ = frame;
    const bool first = !hasState_;
    hasState_ = true;

    const glm::vec3 position = BodyPosition(deltaTime, first);
    const glm::quat rotation = AimRotation(position, deltaTime);
    // The pose is written before the listener runs, so shake never feeds into the next frame's
    // damping.
    GetTransform().SetPositionAndRotation(position, rotation);

    state_.position = position;
    state_.rotation = rotation;
    state_.lens = lens;
    state_.hasLookAt = static_cast<bool>(lookAt);
    state_.lookAtPoint = state_.hasLookAt ? lookAt->Position() : glm::vec3(0.0f);
    if (ImpulseListener* listener = Object().GetComponent<ImpulseListener>();
        listener != nullptr && listener->IsActiveAndEnabled()) {
        listener->Apply(state_);
    }
    return state_;
}

}  // namespace engine
