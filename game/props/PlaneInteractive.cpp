/*
 * Takes a plane from its path through a dive to a single explosion. TakeDamage swaps the path
 * follower for the dive and starts a delayed routine that stops the propeller and changes the
 * collision layer. OnTriggerEnter ends the flight on the boss or the ground, whether or not the
 * plane was hit first. _isActive drops at that impact, after which hits are ignored, and
 * _wasExploded keeps the explosion from repeating.
 */
#include "game/props/PlaneInteractive.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/props/PropEvents.h"
#include "game/units/BossController.h"

namespace game {

void PlaneInteractive::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, pathFollower);
    LONGSHOT_FIELD(fields, path);
    LONGSHOT_FIELD(fields, falling);
    LONGSHOT_FIELD(fields, explodableObject);
    LONGSHOT_FIELD(fields, hideObject);
    LONGSHOT_FIELD(fields, animator);
}

void PlaneInteractive::CheckContent(std::vector<std::string>& outProblems) const {
    if (falling.Get() == nullptr) {
        outProblems.emplace_back("a plane needs its dive (\"falling\")");
    }
    if (explodableObject.Get() == nullptr) {
        outProblems.emplace_back("a plane needs its explosion (\"explodableObject\")");
    }
    std::vector<engine::Collider*> colliders;
    Object().GetComponentsInChildren(colliders, true);
    bool trigger = false;
    bool solid = false;
    // Marks which kinds of collider exist: the conditional picks one of the two flags and sets it.
    // Bullets and the impact need different kinds, so one collider cannot serve for both.
    for (const engine::Collider* collider : colliders) {
        (collider->isTrigger ? trigger : solid) = true;
    }
    if (!trigger || !solid) {
        outProblems.emplace_back("a plane needs a solid collider for bullets and a trigger for its impact");
    }
}

void PlaneInteractive::OnCreate() {
    // Looked up once and kept for StopAfterDelay, which leaves the layers alone when the value is
    // negative.
    _layer = GetWorld().Get<engine::Physics>().NameToLayer(IgnoreEnemyLayer);
    PathFollower* follower = pathFollower.Get();
    if (follower != nullptr && path.Get() != nullptr) {
        follower->LoadPath(path.Get());
        follower->MoveFromClosestPathPoint(GetTransform().Position());
    }
}

void PlaneInteractive::TakeDamage(TakeDamageInfo /*info*/) {
    if (!_isActive) {
        return;
    }
    GetWorld().ClassWide<PropEvents>().CallShot(this);
    // The follower stops before the dive starts, so that the two do not both move the plane.
    if (PathFollower* follower = pathFollower.Get()) {
        follower->SetEnabled(false);
    }
    if (PlaneFalling* dive = falling.Get()) {
        dive->SetEnabled(true);
    }
    StartRoutine(StopAfterDelay());
    if (engine::SceneObject* hidden = hideObject.Get()) {
        hidden->SetActive(false);
    }
}

engine::Routine PlaneInteractive::StopAfterDelay() {
    // Counted in real seconds, not game time. An impact during the wait does not cancel the rest
    // of the routine here.
    co_await engine::WaitRealSeconds{StopDelaySeconds};
    if (engine::Animator* propeller = animator.Get()) {
        propeller->SetEnabled(false);
    }
    if (_layer >= 0) {
        std::vector<engine::Collider*> colliders;
        Object().GetComponentsInChildren(colliders, true);
        // The layer is set on the object of each collider found, so children without a collider
        // keep their own layer.
        for (engine::Collider* collider : colliders) {
            collider->Object().SetLayer(_layer);
        }
    }
}

void PlaneInteractive::OnTriggerEnter(engine::Collider& other) {
    if (_wasExploded) {
        return;
    }
    // The boss is searched for up the hierarchy, since the collider touched may belong to a child
    // of it; the ground tag must be on the touched object itself.
    const bool boss = other.Object().GetComponentInParent<BossController>() != nullptr;
    if (!boss && !other.Object().CompareTag(GroundTag)) {
        return;
    }
    // A plane that was never hit is still following its path here, so the follower has to be
    // stopped at the impact.
    if (_isActive) {
        if (PathFollower* follower = pathFollower.Get()) {
            follower->SetEnabled(false);
        }
        _isActive = false;
    }
    _wasExploded = true;
    // The dive sets the position every frame, so it is switched off before the body is left to
    // physics.
    if (PlaneFalling* dive = falling.Get()) {
        dive->SetEnabled(false);
    }
    if (ExplodableObject* explosion = explodableObject.Get()) {
        explosion->Explode();
    }
    if (auto* body = Object().GetComponent<engine::Rigidbody>()) {
        body->SetIsKinematic(false);
    }
    if (auto* anyAnimator = Object().GetComponentInChildren<engine::Animator>()) {
        anyAnimator->SetSpeed(1.0f);
    }
}

}  // namespace game
