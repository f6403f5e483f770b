/*
 * Drives a car's body in three places: its centre of mass is set once at creation, extra gravity
 * is added at each physics step, and the first contact with the boss gives it one knock. The knock
 * marks the car as used for good, while the extra gravity carries on.
 */
#include "game/props/CarInteractiveObject.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/units/BossController.h"

namespace game {

void CarInteractiveObject::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, power, {0.0, 1e6});
    LONGSHOT_FIELD(fields, gravityMultiplier, {0.0, 100.0});
    LONGSHOT_FIELD(fields, centerOfMassRenderer);
}

void CarInteractiveObject::CheckContent(std::vector<std::string>& outProblems) const {
    if (Object().GetComponent<engine::Rigidbody>() == nullptr) {
        outProblems.emplace_back("a car needs a Rigidbody on its own object");
    }
}

void CarInteractiveObject::OnCreate() {
    _rigidbody = Object().GetComponent<engine::Rigidbody>();
    engine::Rigidbody* body = _rigidbody.Get();
    if (body != nullptr && centerOfMassRenderer.Get() != nullptr) {
        // A primitive is centred on its object, so the renderer's bounds centre is its position.
        const glm::vec3 centre = centerOfMassRenderer->GetTransform().Position();
        // The marker's position is in world space, while the body takes its centre of mass in the
        // car's own space.
        body->SetCenterOfMass(GetTransform().InverseTransformPoint(centre));
    }
}

void CarInteractiveObject::OnFixedUpdate() {
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        // The physics world already applies gravity once, so only the difference is added: a
        // multiplier of 3 adds twice the gravity, 1 adds nothing and 0 cancels it.
        body->AddForce(GetWorld().Get<engine::Physics>().Gravity() * (gravityMultiplier - 1.0f),
                       engine::ForceMode::Acceleration);
    }
}

void CarInteractiveObject::OnCollisionEnter(const engine::Collision& collision) {
    if (_isUsed) {
        return;
    }
    engine::SceneObject* touched = collision.Object();
    const auto* boss = touched != nullptr ? touched->GetComponentInParent<BossController>() : nullptr;
    engine::Rigidbody* body = _rigidbody.Get();
    if (boss == nullptr || body == nullptr) {
        return;
    }
    _isUsed = true;
    const glm::vec3 contact = collision.contact.point;
    glm::vec3 away = contact - boss->GetTransform().Position();
    // Normalizing a vector of almost no length would give NaN, so a contact right at the boss's
    // position pushes along the car's forward axis instead.
    away = glm::length(away) > 1e-5f ? glm::normalize(away) : GetTransform().Forward();
    // Forces do not move a kinematic body, so it is released before the push. As a velocity
    // change, the push does not depend on the car's mass.
    body->SetIsKinematic(false);
    body->AddForceAtPosition(away * power, glm::vec3(contact.x, PushHeight, contact.z),
                             engine::ForceMode::VelocityChange);
}

}  // namespace game
