/*
 * Sets off one blast on request, from Explode or through Activate, in a fixed order: hide, effect,
 * damage, event. A second call runs all of it again.
 */
#include "game/props/ExplodableObject.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void ExplodableObject::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, damage, {0.0, 1e6});
    LONGSHOT_FIELD(fields, force, {0.0, 1e6});
    LONGSHOT_FIELD(fields, upwardsModifier, {-100.0, 100.0});
    LONGSHOT_FIELD(fields, effect);
    LONGSHOT_FIELD(fields, hideObject);
    LONGSHOT_FIELD(fields, finder);
}

void ExplodableObject::CheckContent(std::vector<std::string>& outProblems) const {
    CheckBlastFinder(finder, outProblems);
    if (effect.Get() == nullptr) {
        outProblems.emplace_back("an explodable object needs its explosion effect (\"effect\")");
    }
}

void ExplodableObject::Explode() {
    if (engine::SceneObject* hidden = hideObject.Get()) {
        hidden->SetActive(false);
    }
    const glm::vec3 at = GetTransform().Position();
    if (PoolEffect* shown = effect.Get()) {
        // The effect is moved before it is shown, so that it starts at the blast.
        shown->GetTransform().SetPosition(at);
        shown->Show();
    }
    if (finder != nullptr) {
        RunBlast(GetWorld(), *finder, at, damage, BlastPush{force, upwardsModifier}, _foundExplodables);
    }
    // Raised last, so listeners can read the units this blast hit from FoundExplodables.
    _exploded.Raise();
}

}  // namespace game
