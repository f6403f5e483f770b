/*
 * Carries a prop along its path until the first hit, then hands it over to physics. OnCreate loads
 * the route into the follower, and TakeDamage reports the shot, sets off the explosion, stops the
 * follower and frees the body to spin.
 */
#include "game/props/InteractiveObject.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/props/PropEvents.h"

namespace game {

void InteractiveObject::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, forcePower, {0.0, 1e6});
    LONGSHOT_FIELD(fields, rigidbody);
    LONGSHOT_FIELD(fields, pathFollower);
    LONGSHOT_FIELD(fields, path);
    LONGSHOT_FIELD(fields, explodableObject);
    LONGSHOT_FIELD(fields, hideObject);
}

void InteractiveObject::CheckContent(std::vector<std::string>& outProblems) const {
    if (rigidbody.Get() == nullptr) {
        outProblems.emplace_back("an interactive object needs the body it tumbles with (\"rigidbody\")");
    }
    if (explodableObject.Get() == nullptr) {
        outProblems.emplace_back("an interactive object needs its explosion (\"explodableObject\")");
    }
}

void InteractiveObject::OnCreate() {
    PathFollower* follower = pathFollower.Get();
    // Without both a follower and a path nothing is loaded. The ride starts at the path point
    // closest to where the object was placed, not at the start of the path.
    if (follower != nullptr && path.Get() != nullptr) {
        follower->LoadPath(path.Get());
        follower->MoveFromClosestPathPoint(GetTransform().Position());
    }
}

void InteractiveObject::TakeDamage(TakeDamageInfo info) {
    if (!_isActive) {
        return;
    }
    // Cleared before anything is raised or exploded, so a hit that arrives from inside those calls
    // is ignored.
    _isActive = false;
    GetWorld().ClassWide<PropEvents>().CallShot(this);
    if (ExplodableObject* explosion = explodableObject.Get()) {
        explosion->Explode();
    }
    if (PathFollower* follower = pathFollower.Get()) {
        follower->SetEnabled(false);
    }
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetIsKinematic(false);
        const float length = glm::length(info.Direction);
        // Only the direction of the shot counts, not its length: (0, 0, 4) with a forcePower of 50
        // adds a spin of (0, 0, 50), regardless of mass. A shot without direction adds no spin,
        // which avoids dividing by zero.
        if (length > 1e-6f) {
            body->AddTorque(info.Direction / length * forcePower, engine::ForceMode::VelocityChange);
        }
    }
    if (engine::SceneObject* hidden = hideObject.Get()) {
        hidden->SetActive(false);
    }
}

}  // namespace game
