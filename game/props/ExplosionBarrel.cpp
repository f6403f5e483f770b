/*
 * A barrel that goes off when shot or when caught in another blast, and can be set up again with
 * Reset. Both ways lead to the private sequence in Explode(), which runs the blast, hides the body
 * and switches the effect on. Whether the body is active is the only record of the barrel still
 * standing.
 */
#include "game/props/ExplosionBarrel.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/props/PropEvents.h"

namespace game {

void ExplosionBarrel::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, force, {0.0, 1e6});
    LONGSHOT_FIELD(fields, upwardsModifier, {-100.0, 100.0});
    LONGSHOT_FIELD(fields, finder);
    LONGSHOT_FIELD(fields, barrel);
    LONGSHOT_FIELD(fields, effect);
}

void ExplosionBarrel::CheckContent(std::vector<std::string>& outProblems) const {
    CheckBlastFinder(finder, outProblems);
    const engine::SceneObject* body = barrel.Get();
    if (body == nullptr) {
        outProblems.emplace_back("an explosive barrel needs its visible body (\"barrel\")");
    } else if (body->GetComponentInChildren<engine::Collider>(true) == nullptr) {
        outProblems.emplace_back("an explosive barrel's body needs a collider for bullets to hit");
    }
    if (effect.Get() == nullptr) {
        outProblems.emplace_back("an explosive barrel needs its explosion effect (\"effect\")");
    }
}

bool ExplosionBarrel::IsStanding() const {
    const engine::SceneObject* body = barrel.Get();
    return body != nullptr && body->ActiveSelf();
}

void ExplosionBarrel::TakeDamage(TakeDamageInfo /*info*/) {
    GetWorld().ClassWide<PropEvents>().CallShot(this);
    Explode();
}

// The way in for blasts. A barrel that has already gone off ignores them, and the incoming force
// and damage are not used: its own blast has its own strength.
void ExplosionBarrel::Explode(const glm::vec3& /*force*/, float /*damage*/) {
    if (IsStanding()) {
        Explode();
    }
}

void ExplosionBarrel::Explode() {
    if (_exploding) {
        return;  // its own blast, or a neighbour's it set off, came back to it
    }
    // The body stays active until the blast is over, so IsStanding cannot stop a second entry.
    // With two barrels in reach of each other, A sets off B, B's blast reaches A again, and this
    // mark ends the loop.
    _exploding = true;
    if (finder != nullptr) {
        RunBlast(GetWorld(), *finder, GetTransform().Position(), BlastDamage,
                 BlastPush{force, upwardsModifier}, _foundExplodables);
    }
    if (engine::SceneObject* body = barrel.Get()) {
        body->SetActive(false);
    }
    if (engine::ParticleSystem* system = effect.Get()) {
        system->Object().SetActive(true);
    }
    // Cleared before the event, so the barrel is ready for a Reset and another explosion by the
    // time listeners run.
    _exploding = false;
    _exploded.Raise();
}

// Undoes what Explode() switched: the body returns, which makes the barrel standing again, and the
// effect's object goes off so the next explosion can switch it on anew.
void ExplosionBarrel::Reset() {
    if (engine::SceneObject* body = barrel.Get()) {
        body->SetActive(true);
    }
    if (engine::ParticleSystem* system = effect.Get()) {
        system->Object().SetActive(false);
    }
}

}  // namespace game
