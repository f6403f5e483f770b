/*
 * Drives the boss's approach in two legs. On entry the mover walks towards NextWaypoint, and each
 * update aims it again while it is active. When the mover finishes, OnReachedPath either hands
 * over to the path follower, whose end orders the attack, or orders it at once. Leaving the state
 * stops both movers and the walk animation.
 */
#include "game/units/ComeBossState.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"
#include "game/units/APath.h"
#include "game/units/BossController.h"
#include "game/units/BossStateMachine.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/MoveToTargetPosition.h"
#include "game/units/PathFollower.h"

namespace game {

glm::vec3 ComeBossState::NextWaypoint() {
    const BossController* boss = Controller();
    if (boss == nullptr) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 position = boss->GetTransform().Position();
    const APath* path = boss->PathToPlayer();
    if (path == nullptr) {
        // No approach path: straight for the player.
        const engine::Transform* target = boss->Target();
        // With neither path nor target the boss's own position is returned, so it has nowhere to
        // go.
        return target != nullptr ? target->Position() : position;
    }
    const glm::vec3 point = path->GetClosestPointOnPath(position);
    const engine::NavigationService* navigation = boss->GetWorld().Find<engine::NavigationService>();
    if (navigation == nullptr) {
        return point;
    }
    // The path may run off the navmesh, so the route is planned to the nearest navmesh spot
    // instead of the path point itself.
    const auto hit = navigation->SamplePosition(point, NavSampleDistance);
    if (!hit) {
        return point;
    }
    navigation->CalculatePath(position, hit->position, engine::AllNavAreas, _route);
    if (_route.status == engine::NavPathStatus::Invalid || _route.corners.size() < 2) {
        return point;
    }
    // The route starts at the boss, so corner 0 is where it already stands. With corners (0,0,0),
    // (4,0,0) and (4,0,6) it heads for (4,0,0).
    return _route.corners[1];
}

void ComeBossState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                 int layer) {
    BossState::OnStateEnter(animator, state, layer);
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    if (MoveToTargetPosition* mover = boss->GetMoveToTargetPosition()) {
        mover->SetTargetPosition(NextWaypoint());
        mover->SetFinishedCallback([this] { OnReachedPath(); });
        mover->Activate();
    }
    if (EnemyAnimator* body = boss->GetAnimator()) {
        body->StartMove();
    }
}

void ComeBossState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                  int layer) {
    BossState::OnStateUpdate(animator, state, layer);
    BossController* boss = Controller();
    MoveToTargetPosition* mover = boss != nullptr ? boss->GetMoveToTargetPosition() : nullptr;
    // Once on the path the follower drives; the walk's target no longer matters.
    if (mover != nullptr && mover->IsActive()) {
        // Asked anew every update, because the next corner changes as the boss walks and the
        // player may move.
        mover->SetTargetPosition(NextWaypoint());
    }
}

void ComeBossState::OnReachedPath() {
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    PathFollower* follower = boss->GetPathFollower();
    APath* path = boss->PathToPlayer();
    BossStateMachine* machine = boss->GetStateMachine();
    // With nothing to ride, the end of the walk is the end of the approach.
    if (follower == nullptr || path == nullptr) {
        if (machine != nullptr) {
            machine->Attack();
        }
        return;
    }
    follower->LoadPath(path->Object().GetComponent<APath>());
    // The ride joins the path at the point nearest the boss, not at the path's start.
    follower->MoveFromClosestPathPoint(boss->GetTransform().Position());
    follower->SetFinishedCallback([machine] {
        if (machine != nullptr) {
            machine->Attack();
        }
    });
}

void ComeBossState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                int layer) {
    BossState::OnStateExit(animator, state, layer);
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    // Callbacks of a walk cut short must not fire into a later state.
    if (PathFollower* follower = boss->GetPathFollower()) {
        follower->Deactivate();
        follower->SetFinishedCallback(nullptr);
    }
    if (MoveToTargetPosition* mover = boss->GetMoveToTargetPosition()) {
        mover->Deactivate();
        mover->SetFinishedCallback(nullptr);
    }
    if (EnemyAnimator* body = boss->GetAnimator()) {
        body->StopMove();
    }
}

}  // namespace game
