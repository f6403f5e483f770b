/*
 * Turns a hanging load into a falling body and then into separate flying parts. Activate releases
 * the body and shoves it; OnTriggerEnter decides whether a touch breaks it and passes Break the
 * speed the parts inherit. The body's kinematic flag tells hanging from falling, and _isBroken
 * keeps the trigger from breaking the load twice.
 */
#include "game/props/FallenInteractiveObject.h"

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/props/LandingTrigger.h"
#include "game/units/BossController.h"

namespace game {

void FallenInteractiveObject::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, force, {0.0, 1e6});
    LONGSHOT_FIELD(fields, parts);
    LONGSHOT_FIELD(fields, _rigidbody);
    LONGSHOT_FIELD(fields, addForcePoint);
    LONGSHOT_FIELD(fields, forceDirectionPoint);
}

void FallenInteractiveObject::CheckContent(std::vector<std::string>& outProblems) const {
    if (_rigidbody.Get() == nullptr) {
        outProblems.emplace_back("a hanging object needs the body it falls with (\"_rigidbody\")");
    }
    if (addForcePoint.Get() == nullptr || forceDirectionPoint.Get() == nullptr) {
        outProblems.emplace_back("a hanging object needs \"addForcePoint\" and \"forceDirectionPoint\"");
    }
    const engine::Collider* own = Object().GetComponent<engine::Collider>();
    if (own == nullptr || !own->isTrigger) {
        outProblems.emplace_back("a hanging object needs a trigger collider of its own to feel its landing");
    }
    // One report covers the whole list, so the loop ends at the first bad part.
    for (const auto& part : parts) {
        if (part.Get() == nullptr || part->GetComponentInChildren<engine::Collider>(true) == nullptr) {
            outProblems.emplace_back("every part of a hanging object needs a collider");
            break;
        }
    }
}

void FallenInteractiveObject::Activate() {
    engine::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    // The body must leave kinematic mode before the push, because a kinematic body does not
    // respond to forces.
    body->SetIsKinematic(false);
    const engine::Transform* at = addForcePoint.Get();
    const engine::Transform* towards = forceDirectionPoint.Get();
    if (at != nullptr && towards != nullptr) {
        // The local position of forceDirectionPoint serves as a direction in this object's frame,
        // and its length scales the shove too. With no rotation, a point at (0, 0, 2) and a force
        // of 3 give a velocity change of (0, 0, 6), whatever the body's mass.
        const glm::vec3 push = GetTransform().Rotation() * towards->LocalPosition() * force;
        body->AddForceAtPosition(push, at->Position(), engine::ForceMode::VelocityChange);
    }
}

void FallenInteractiveObject::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().GetComponentInParent<LandingTrigger>() != nullptr) {
        return;
    }
    // The boss breaks the load even while it still hangs, so this case comes before the check for
    // a falling body. Break sets _isBroken, which keeps the second case below from breaking it
    // again with another velocity.
    if (!_isBroken) {
        if (const auto* boss = other.Object().GetComponentInParent<BossController>()) {
            Activate();
            glm::vec3 away = GetTransform().Position() - boss->GetTransform().Position();
            // Normalizing a near-zero vector would give NaN, so when the two positions coincide
            // the parts fly straight up.
            away = glm::length(away) > 1e-5f ? glm::normalize(away) : glm::vec3(0.0f, 1.0f, 0.0f);
            Break(away * BossBreakSpeed);
        }
    }
    engine::Rigidbody* body = _rigidbody.Get();
    // A kinematic body is still hanging, so touching anything but the boss leaves it whole.
    if (body != nullptr && !body->isKinematic && !_isBroken) {
        Break(body->Velocity());
    }
}

// Does not check _isBroken itself: a second call would set the velocity of the parts again.
void FallenInteractiveObject::Break(const glm::vec3& velocity) {
    if (auto* own = Object().GetComponent<engine::Collider>()) {
        own->SetEnabled(false);
    }
    _isBroken = true;
    for (const auto& partRef : parts) {
        if (engine::SceneObject* part = partRef.Get()) {
            engine::Rigidbody* body = part->GetComponent<engine::Rigidbody>();
            // Parts may be authored without a body; one is added here so that they can take the
            // velocity.
            if (body == nullptr) {
                body = part->AddComponent<engine::Rigidbody>();
            }
            body->SetIsKinematic(false);
            body->SetVelocity(velocity);
        }
    }
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetIsKinematic(true);
    }
}

}  // namespace game
