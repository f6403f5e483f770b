#include "game/props/PlaneFalling.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/units/BossController.h"

namespace game {
namespace {

// The rotation `from` turned towards `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float cosine = std::min(1.0f, std::abs(glm::dot(from, to)));
    const float degrees = glm::degrees(2.0f * std::acos(cosine));
    if (degrees <= maxDegrees || degrees < 1e-4f) {
        return to;
    }
    return glm::slerp(from, to, maxDegrees / degrees);
}

}  // namespace

void PlaneFalling::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, gravity);
    LONGSHOT_FIELD(fields, fallAcceleration, {0.0, 1e4});
    LONGSHOT_FIELD(fields, rotationSpeed, {0.0, 1e5});
    LONGSHOT_FIELD(fields, speed, {0.0, 1e4});
    LONGSHOT_FIELD(fields, target);
}

void PlaneFalling::OnEnable() {
    if (BossController* boss = GetScene().FindComponent<BossController>()) {
        target = &boss->GetTransform();
    }
    _fallingPosition = GetTransform().Position();
    _fallingPosition.y = 0.0f;
}

void PlaneFalling::OnUpdate() {
    const float dt = GetWorld().GetTime().DeltaTime();
    engine::Transform& own = GetTransform();
    const glm::vec3 aim = target.Get() != nullptr ? target->Position() : _fallingPosition;
    const glm::vec3 toAim = aim - own.Position();
    // Straight above the aim point the look rotation has no heading: keep the one it has.
    if (glm::length(glm::vec2(toAim.x, toAim.z)) > 1e-3f) {
        // The full look rotation, then only as much of the turn as this frame allows.
        const glm::quat from = own.Rotation();
        own.LookAt(aim);
        own.SetRotation(RotateTowards(from, own.Rotation(), rotationSpeed * dt));
    }
    _fallingSpeed -= fallAcceleration * dt;
    const glm::vec3 forward = own.Forward();
    own.SetPosition(own.Position() +
                    glm::vec3(forward.x * speed * dt, _fallingSpeed * dt, forward.z * speed * dt));
}

}  // namespace game
