#pragma once

#include <glm/glm.hpp>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class World;
}

namespace game {

class IExplodable;
class SphereOverlapFinder;

// The push both explosive props give: its strength and how far below the centre its direction is taken.
struct BlastPush {
    float force = 0.0f;
    float upwardsModifier = 0.0f;
};

// Every unit inside `finder`'s sphere at `at` is hit once: Explode(zero, damage), then its body, when it
// has one, is pushed away as an impulse that fades to nothing at the sphere's edge. `found` is cleared
// first and keeps the units hit. Reports any kills on PropEvents; returns them.
int RunBlast(engine::World& world, const SphereOverlapFinder& finder, const glm::vec3& at, float damage,
             const BlastPush& push, std::unordered_set<IExplodable*>& found);

// The content check of a blast sphere: one problem when it is missing or has no reach.
void CheckBlastFinder(const SphereOverlapFinder* finder, std::vector<std::string>& outProblems);

}  // namespace game
