/*
 * Carries out one explosion for the props: it collects the colliders in the sphere, finds the unit
 * behind each, damages and pushes it, and counts those that died. An explodable may set off a
 * blast of its own from inside the loop, so each prop passes its own set of found units.
 */
#include "game/props/Blast.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/SphereOverlapFinder.h"
#include "game/props/PropEvents.h"
#include "game/units/BossController.h"
#include "game/units/IExplodable.h"
#include "game/units/SingleEnemy.h"

namespace game {
namespace {

// Explodables of other kinds count as not alive, so blowing up a prop never adds to the kills.
bool AliveUnit(const IExplodable* explodable) {
    if (const auto* enemy = dynamic_cast<const SingleEnemy*>(explodable)) {
        return enemy->IsAlive();
    }
    if (const auto* boss = dynamic_cast<const BossController*>(explodable)) {
        return boss->IsAlive();
    }
    return false;
}

}  // namespace

int RunBlast(engine::World& world, const SphereOverlapFinder& finder, const glm::vec3& at, float damage,
             const BlastPush& push, std::unordered_set<IExplodable*>& found) {
    found.clear();
    std::vector<engine::Collider*> colliders;
    finder.Overlap(world.Get<engine::Physics>(), at, colliders);
    int kills = 0;
    for (engine::Collider* collider : colliders) {
        IExplodable* explodable = collider->Object().GetComponentInParent<IExplodable>();
        // A unit with several colliders turns up once for each; the set lets only the first
        // through.
        if (explodable == nullptr || !found.insert(explodable).second) {
            continue;
        }
        // Taken before the damage, so a unit that was already dead is pushed but not counted
        // again.
        const bool wasAlive = AliveUnit(explodable);
        explodable->Explode(glm::vec3(0.0f), damage);
        kills += wasAlive && !AliveUnit(explodable) ? 1 : 0;
        if (engine::Rigidbody* body = explodable->Rigidbody()) {
            body->AddExplosionForce(push.force, at, finder.Radius(), push.upwardsModifier,
                                    engine::ForceMode::Impulse);
        }
    }
    if (kills > 0) {
        world.ClassWide<PropEvents>().CallKilled(kills);
    }
    return kills;
}

void CheckBlastFinder(const SphereOverlapFinder* finder, std::vector<std::string>& outProblems) {
    if (finder == nullptr) {
        outProblems.emplace_back("an explosion needs a blast sphere (\"finder\")");
    } else if (!(finder->Radius() > 0.0f)) {
        outProblems.emplace_back("an explosion's blast radius must be above 0");
    }
}

}  // namespace game
