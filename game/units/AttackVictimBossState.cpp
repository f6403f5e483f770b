/*
 * Hunts victims with a navmesh agent that is enabled only between entering and leaving the state.
 * Each update first handles a reached finish, then picks the closest victim, turns to it, sends
 * the agent after it and starts a kick when it is near enough. The kick runs on delayed calls:
 * wind-up, Kick, then recovery, with _isKicking set throughout. _kick holds whichever call is
 * pending, so leaving the state can cancel the sequence at either stage.
 */
#include "game/units/AttackVictimBossState.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/QuaternionExtension.h"
#include "game/units/BossController.h"
#include "game/units/BossStateMachine.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/Finish.h"
#include "game/units/StepTowards.h"
#include "game/units/Victim.h"
#include "game/units/VictimsHolder.h"

namespace game {

namespace {

constexpr const char* BossAreaName = "Boss";

}  // namespace

void AttackVictimBossState::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, speed, {0.0, 1e6});
    LONGSHOT_FIELD(fields, hitDistance, {0.0, 1e6});
}

void AttackVictimBossState::Initialize(StateMachine& stateMachine) {
    BossState::Initialize(stateMachine);
    BossController* boss = Controller();
    _agent = boss != nullptr ? boss->Object().GetComponent<engine::NavMeshAgent>() : nullptr;
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        // The speed is handed over once here, so a later change to the field does not reach the
        // agent by itself.
        agent->speed = speed;
        // Off until the hunt: an agent in the crowd would hold the boss against the other movers.
        agent->SetEnabled(false);
    }
}

void AttackVictimBossState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int layer) {
    BossState::OnStateEnter(animator, state, layer);
    // A finish touched during an earlier visit must not end this one, and forgetting the checked
    // victim forces a fresh path query for the first waypoint.
    _finishReached = false;
    _checkedVictim = nullptr;
    BossController* boss = Controller();
    if (EnemyAnimator* body = boss != nullptr ? boss->GetAnimator() : nullptr) {
        body->PlayMoveWithOffset();
    }
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetEnabled(true);
    }
}

void AttackVictimBossState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                        int layer) {
    BossState::OnStateExit(animator, state, layer);
    if (engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetEnabled(false);
    }
    // A boss that has left the hunt (dead, frozen, sent on) kicks no one any more.
    CancelKick();
}

void AttackVictimBossState::TriggerEnterHandler(engine::Collider& collider) {
    BossState::TriggerEnterHandler(collider);
    // The search goes up through the parents, so a collider on a child of the finish zone counts
    // too.
    if (collider.Object().GetComponentInParent<Finish>() != nullptr) {
        _finishReached = true;
    }
}

void AttackVictimBossState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                          int layer) {
    BossState::OnStateUpdate(animator, state, layer);
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    BossStateMachine* machine = boss->GetStateMachine();
    if (_finishReached) {
        // Cleared before the request, so one touch sends the boss on once.
        _finishReached = false;
        if (machine != nullptr) {
            machine->MoveToPlayerVictim();
        }
        return;
    }
    engine::World& world = boss->GetWorld();
    const float dt = world.GetTime().DeltaTime();
    _time += dt;
    engine::Transform& own = boss->GetTransform();
    const glm::vec3 position = own.Position();
    VictimsHolder* holder = VictimsHolder::Instance(world);
    _targetVictim = holder != nullptr ? holder->FindClosest(position) : nullptr;
    Victim* victim = _targetVictim.Get();
    // A missing holder counts the same as no victim left. This test comes before the kicking test,
    // so the win does not wait for a kick to recover.
    if (victim == nullptr) {
        if (machine != nullptr) {
            machine->Win();
        }
        return;
    }
    const glm::vec3 victimPosition = victim->GetTransform().Position();
    // Turning goes on during a kick. At 60 frames per second, 90 degrees per second is a step of
    // at most 1.5 degrees.
    own.SetRotation(StepTowards::Rotation(
        own.Rotation(), QuaternionExtension::LookAtY(position, victimPosition), TurnSpeed * dt));
    // Until the recovery ends there is no new destination and no second wind-up: 0.25 + 0.6 = 0.85
    // s from one wind-up to the earliest next one.
    if (_isKicking) {
        return;
    }
    if (engine::NavMeshAgent* agent = _agent.Get(); agent != nullptr && agent->IsActiveAndEnabled()) {
        agent->SetDestination(VictimWaypoint(*victim));
    }
    const glm::vec3 offset = victimPosition - position;
    // Squared lengths save a square root. With hitDistance 2, an offset of (1.5, 0, 1) gives 3.25
    // < 4 and starts the kick; height counts as well.
    if (glm::dot(offset, offset) < hitDistance * hitDistance) {
        _isKicking = true;
        if (EnemyAnimator* body = boss->GetAnimator()) {
            body->SetTrigger(KickTrigger, true);
        }
        _kick = world.Get<engine::Tweens>().DelayedCall(KickDelay, [this] { Kick(); }).SetLink(*boss);
    }
}

void AttackVictimBossState::Kick() {
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    // The victim is whichever one the latest update chose, and the distance is not measured again,
    // so stepping away during the wind-up does not avoid the kick.
    if (Victim* victim = _targetVictim.Get()) {
        const engine::Transform& own = boss->GetTransform();
        // Measuring from behind the boss bends the push towards its facing. With the boss at the
        // origin, forward (0, 0, 1) and the victim at (1, 0, 1), the vector is (1, 0, 4) rather
        // than (1, 0, 1).
        const glm::vec3 behind = own.Position() - own.Forward() * KickBackOffset;
        victim->TakeDamage(victim->GetTransform().Position() - behind);
        _targetVictim = nullptr;
    }
    // The recovery takes over the same handle, so CancelKick also stops it and clears _isKicking
    // itself.
    _kick = boss->GetWorld()
                .Get<engine::Tweens>()
                .DelayedCall(KickRecovery, [this] { _isKicking = false; })
                .SetLink(*boss);
}

void AttackVictimBossState::CancelKick() {
    _kick.Kill();
    _isKicking = false;
}

glm::vec3 AttackVictimBossState::VictimWaypoint(Victim& victim) {
    const glm::vec3 victimPosition = victim.GetTransform().Position();
    const BossController* boss = Controller();
    const engine::NavigationService* navigation =
        boss != nullptr ? boss->GetWorld().Find<engine::NavigationService>() : nullptr;
    if (navigation == nullptr || !navigation->HasNavMesh()) {
        return victimPosition;
    }
    const int bossArea = navigation->AreaMask(BossAreaName);
    const auto hit = navigation->SamplePosition(victimPosition, NavSampleDistance, bossArea);
    if (!hit) {
        return victimPosition;
    }
    const glm::vec3 moved = hit->position - _checkedPoint;
    // The drift is measured from the last checked point, not from the last frame, so slow steps
    // add up: after 0.8 the old answer still stands, after 1.1 the path is asked for again. The
    // boss's own movement does not trigger a new query.
    if (_checkedVictim.Get() != &victim || glm::dot(moved, moved) > RecheckDistance * RecheckDistance) {
        navigation->CalculatePath(boss->GetTransform().Position(), hit->position, bossArea, _route);
        // The route is tested but not followed; the agent receives just the destination.
        _checkedReachable = _route.status != engine::NavPathStatus::Invalid && !_route.corners.empty();
        _checkedVictim = &victim;
        _checkedPoint = hit->position;
    }
    // Within the recheck distance the fresh sampled point is returned with the older reachability
    // answer.
    return _checkedReachable ? hit->position : victimPosition;
}

}  // namespace game
