#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/camera/CameraState.h"
#include "engine/camera/PovStage.h"
#include "engine/camera/TrackedDolly.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {

// Where a virtual camera stands: its own object's position, a point kept at an offset from the follow
// target, or a place on a dolly path.
enum class BodyStage { None, Follow, TrackedDolly };
// Where it looks: its own object's rotation, at the look-at target, or along point-of-view angles.
enum class AimStage { None, LookAt, Pov };
// The frame the follow offset is measured in.
enum class FollowSpace { World, Target };

template <>
struct EnumNames<BodyStage> {
    static constexpr std::pair<BodyStage, const char*> values[] = {
        {BodyStage::None, "None"}, {BodyStage::Follow, "Follow"}, {BodyStage::TrackedDolly, "TrackedDolly"}};
};
template <>
struct EnumNames<AimStage> {
    static constexpr std::pair<AimStage, const char*> values[] = {
        {AimStage::None, "None"}, {AimStage::LookAt, "LookAt"}, {AimStage::Pov, "Pov"}};
};
template <>
struct EnumNames<FollowSpace> {
    static constexpr std::pair<FollowSpace, const char*> values[] = {{FollowSpace::World, "World"},
                                                                     {FollowSpace::Target, "Target"}};
};

// One candidate view for the main camera. It is live while its object is active and it is enabled; the
// camera brain shows the live one with the highest priority (the latest to go live wins a tie) and blends
// between them. Each frame the brain updates it, and it moves its own object to the pose it computed
// (shake from an impulse listener on the same object is added to the shown pose only).
class VirtualCamera : public Component {
public:
    // "VirtualCamera" is the game's named-camera component in content; this is the rig's.
    static constexpr const char* TypeName = "RigVirtualCamera";

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    BodyStage body = BodyStage::None;
    AimStage aim = AimStage::None;
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    FollowSpace followSpace = FollowSpace::World;
    // Seconds to close most of the gap to the follow point (0 = rigid).
    float followDamping = 0.0f;
    Lens lens;
    PovStage pov;
    TrackedDolly dolly;
    BlendHint blendHint = BlendHint::Linear;

    void Reflect(Fields& fields) override;

    // The object's name: blend overrides name cameras by it.
    const std::string& Name() const;
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    bool IsLive() const { return IsActiveAndEnabled(); }
    // The point-of-view stage when the camera aims by it, else nothing.
    PovStage* Pov() { return aim == AimStage::Pov ? &pov : nullptr; }
    // The dolly stage when the camera stands on one, else nothing.
    TrackedDolly* Dolly() { return body == BodyStage::TrackedDolly ? &dolly : nullptr; }

    // Counts as the most recently activated among cameras of its priority.
    void Prioritize();
    std::uint64_t ActivationSequence() const { return activationSequence_; }

    // Computes this frame's pose (once per frame however many brains ask) and returns it.
    const CameraState& UpdateState(float deltaTime);
    // The pose of the last update, shake included.
    const CameraState& State() const { return state_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 BodyPosition(float deltaTime, bool first);
    glm::quat AimRotation(const glm::vec3& position, float deltaTime);

    CameraState state_;
    std::uint64_t activationSequence_ = 0;
    std::int64_t updatedFrame_ = -1;
    bool hasState_ = false;
};

}  // namespace engine
