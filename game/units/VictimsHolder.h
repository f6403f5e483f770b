#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/units/IPlayer.h"
#include "game/units/IVictimsHolder.h"
#include "game/units/Victim.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

// A level's victims: the parent of every victim, placed by the level's designer. Their count (taken
// once, when the holder is created: victims under inactive objects do not count) is the player's
// health; the boss hunting victims asks it for the nearest living one.
class VictimsHolder : public engine::Component, public IVictimsHolder {
public:
    static constexpr const char* TypeName = "VictimsHolder";

    // Designer: the level's navigation surface, which the victims wander on.
    engine::Ref<engine::NavMeshSurface> _navMesh;

    void Reflect(engine::Fields& fields) override;

    // The holder created last in `world`; null when there is none or it was destroyed.
    static VictimsHolder* Instance(engine::World& world);

    int VictimCount() const override { return static_cast<int>(_victims.size()); }
    // Enables and activates every victim in order; a player that is not a Player pays nothing.
    void Activate(IPlayer* player) override;
    // The living victim nearest to `position` (the earlier one on a tie), or null when none is left.
    Victim* FindClosest(const glm::vec3& position);

    const std::vector<engine::Ref<Victim>>& Victims() const { return _victims; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<engine::Ref<Victim>> _victims;
    std::vector<engine::Ref<Victim>> _aliveVictims;
};

}  // namespace game
