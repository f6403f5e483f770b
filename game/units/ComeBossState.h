#pragma once

#include <glm/glm.hpp>

#include "engine/nav/NavigationService.h"
#include "game/units/BossState.h"

namespace game {

// The approach: the boss walks over the navmesh to the boss's path to the player, rides that path to its
// end and then attacks. Without a path it walks straight to the player and attacks there.
class ComeBossState : public BossState {
public:
    static constexpr const char* TypeName = "ComeBossState";
    // How far from the path the navmesh may be looked for.
    static constexpr float NavSampleDistance = 100.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    // The next corner of the navmesh path to the approach path's nearest point; that point itself when
    // the navmesh offers no way there.
    glm::vec3 NextWaypoint();

private:
    void OnReachedPath();

    // Scratch for the path query, reused so the approach allocates nothing per frame.
    engine::NavPath _route;
};

}  // namespace game
