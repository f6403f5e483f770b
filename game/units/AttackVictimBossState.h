#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "engine/tween/Tween.h"
#include "game/foundation/NameHash.h"
#include "game/units/BossState.h"
#include "game/units/Victim.h"

namespace game {

// The boss's main behaviour: it walks the navmesh's boss area after the nearest living victim (chosen
// anew every frame) and kicks whoever is its target a moment after coming within `hitDistance`. With
// no victim left it wins. Touching a finish zone sends it on to the player.
class AttackVictimBossState : public BossState {
public:
    static constexpr const char* TypeName = "AttackVictimBossState";
    static constexpr int KickTrigger = StringToHash("Kick");
    static constexpr float TurnSpeed = 90.0f;           // degrees per second towards the victim
    static constexpr float KickDelay = 0.25f;           // from the wind-up to the kick
    static constexpr float KickRecovery = 0.6f;         // from the kick to the next possible wind-up
    static constexpr float KickBackOffset = 3.0f;       // the push comes from this far behind the boss
    static constexpr float NavSampleDistance = 100.0f;  // how far from a victim the boss area is looked for
    static constexpr float RecheckDistance = 1.0f;      // a victim's point moved this far is checked again

    // Designer.
    float speed = 3.0f;  // the agent's speed while hunting
    float hitDistance = 2.0f;

    void Reflect(engine::Fields& fields) override;

    void Initialize(StateMachine& stateMachine) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    // A finish zone: on to the player, from the next update (so the zone's own order to the boss,
    // delivered in the same physics step in either order, cannot cancel this one).
    void TriggerEnterHandler(engine::Collider& collider) override;

    Victim* TargetVictim() const { return _targetVictim.Get(); }
    bool IsKicking() const { return _isKicking; }
    // Where the agent is sent for `victim`: the nearest boss-area point, or the victim itself.
    glm::vec3 VictimWaypoint(Victim& victim);

private:
    void Kick();
    void CancelKick();

    engine::Ref<Victim> _targetVictim;
    bool _isKicking = false;
    float _time = 0.0f;
    float _findNewTargetTime = 0.0f;  // never set: the target is chosen anew every frame
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Tween _kick;
    bool _finishReached = false;
    // Scratch for the reachability query, reused so the hunt allocates nothing per frame.
    engine::NavPath _route;
    // The last reachability answer, for a victim's boss-area point: asked again only when the victim
    // changes or its point has moved on (a path query every frame was most of the hunt's cost).
    engine::Ref<Victim> _checkedVictim;
    glm::vec3 _checkedPoint{0.0f};
    bool _checkedReachable = false;
};

}  // namespace game
