#include "game/units/VictimsHolder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/units/Player.h"
#include "game/units/Victim.h"
#include "game/units/VictimRandomNavMeshWandering.h"

namespace game {

namespace {

// Which holder was created last in a world: what the boss's victim hunt asks for.
struct LastVictimsHolder {
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;
    engine::Ref<VictimsHolder> holder;
};

}  // namespace

void VictimsHolder::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, _navMesh);
}

VictimsHolder* VictimsHolder::Instance(engine::World& world) {
    const LastVictimsHolder* last = world.Find<LastVictimsHolder>();
    return last != nullptr ? last->holder.Get() : nullptr;
}

void VictimsHolder::OnCreate() {
    GetWorld().ClassWide<LastVictimsHolder>().holder = this;
    std::vector<Victim*> found;
    // Victims under inactive objects are not part of the level's count.
    Object().GetComponentsInChildren(found);
    _victims.assign(found.begin(), found.end());
    _aliveVictims = _victims;
}

void VictimsHolder::OnStart() {
    // Every victim has been created by now and took the scene's first surface; the level's own wins.
    if (!_navMesh) {
        return;
    }
    for (const auto& victim : _victims) {
        if (Victim* live = victim.Get()) {
            if (auto* wandering = live->Object().GetComponent<VictimRandomNavMeshWandering>()) {
                wandering->surface = _navMesh;
            }
        }
    }
}

void VictimsHolder::Activate(IPlayer* player) {
    Player* unit = dynamic_cast<Player*>(player);
    for (const auto& victim : _victims) {
        if (Victim* live = victim.Get()) {
            live->SetEnabled(true);
            live->Activate(unit);
        }
    }
}

Victim* VictimsHolder::FindClosest(const glm::vec3& position) {
    for (std::size_t i = _aliveVictims.size(); i-- > 0;) {
        const Victim* victim = _aliveVictims[i].Get();
        if (victim == nullptr || !victim->IsAlive()) {
            _aliveVictims.erase(_aliveVictims.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Victim* closest = nullptr;
    float closestDistance = 0.0f;
    for (const auto& victim : _aliveVictims) {
        Victim* live = victim.Get();
        const glm::vec3 offset = live->GetTransform().Position() - position;
        const float distance = glm::dot(offset, offset);
        // Strictly nearer: on a tie the earlier victim stays.
        if (closest == nullptr || distance < closestDistance) {
            closest = live;
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace game
