/*
 * Runs the boss's melee as a hand-over of BossAttack::State between this state and the reload
 * timer. Entering starts a turn whose completion sets ReadyForAttack; the update consumes that,
 * sets WaitForAttack and schedules Blow; Blow sets Reloading, and BossAttack::OnUpdate counts back
 * to ReadyForAttack. _animation holds the current tween, the turn or the delayed blow, so killing
 * it on exit stops either.
 */
#include "game/units/AttackBossState.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/QuaternionExtension.h"
#include "game/units/BossAttack.h"
#include "game/units/BossController.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/Player.h"
#include "game/units/StepTowards.h"

namespace game {

void AttackBossState::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, rotationSpeed, {0.0, 1e6});
}

void AttackBossState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                   int layer) {
    BossState::OnStateEnter(animator, state, layer);
    BossController* boss = Controller();
    const engine::Transform* target = boss != nullptr ? boss->Target() : nullptr;
    // Without a target on entry no turn starts, and since OnFacingTarget is what sets IsActive,
    // the attack stays unarmed for this visit.
    if (target == nullptr) {
        return;
    }
    engine::Transform& own = boss->GetTransform();
    // Speed based, so TurnSpeed is degrees per second and not a duration: a 180 degree turn takes
    // 0.25 s.
    _animation = boss->GetWorld()
                     .Get<engine::Tweens>()
                     .RotateQuaternion(own, QuaternionExtension::LookAtY(own, *target), TurnSpeed)
                     .SetSpeedBased()
                     .SetLink(*boss)
                     .OnComplete([this] { OnFacingTarget(); });
}

void AttackBossState::OnFacingTarget() {
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    if (EnemyAnimator* body = boss->GetAnimator()) {
        body->StopMove();
    }
    if (BossAttack* attack = boss->GetAttack()) {
        attack->IsActive = true;
        // A full timer and the ready state make the first swing start at the next update instead
        // of after a whole delay.
        attack->_elapsedTime = attack->delay;
        attack->CurrentState = BossAttack::State::ReadyForAttack;
    }
}

void AttackBossState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                    int layer) {
    BossState::OnStateUpdate(animator, state, layer);
    BossController* boss = Controller();
    const engine::Transform* target = boss != nullptr ? boss->Target() : nullptr;
    BossAttack* attack = boss != nullptr ? boss->GetAttack() : nullptr;
    if (target == nullptr || attack == nullptr) {
        return;
    }
    engine::Transform& own = boss->GetTransform();
    // The extra yaw is applied about the world's up axis, on top of the direct look at the target.
    const glm::quat facing =
        glm::angleAxis(glm::radians(attack->additionalAttackAngles), glm::vec3(0, 1, 0)) *
        QuaternionExtension::LookAtY(own, *target);
    const float dt = boss->GetWorld().GetTime().DeltaTime();
    own.SetRotation(StepTowards::Rotation(own.Rotation(), facing, rotationSpeed * dt));

    if (attack->CurrentState != BossAttack::State::ReadyForAttack) {
        return;
    }
    // Leaving ReadyForAttack at once keeps the next frame from starting a second swing. The timer
    // counts only in Reloading, so it stands still until Blow; with the default 2.5 s delay and
    // the 1 s BlowDelay, blows land about 3.5 s apart.
    attack->CurrentState = BossAttack::State::WaitForAttack;
    if (EnemyAnimator* body = boss->GetAnimator()) {
        body->Attack();
    }
    _animation =
        boss->GetWorld().Get<engine::Tweens>().DelayedCall(BlowDelay, [this] { Blow(); }).SetLink(*boss);
}

void AttackBossState::Blow() {
    BossController* boss = Controller();
    if (boss == nullptr) {
        return;
    }
    BossAttack* attack = boss->GetAttack();
    if (boss->IsAlive() && attack != nullptr) {
        if (const engine::Transform* target = boss->Target()) {
            if (Player* player = target->Object().GetComponent<Player>()) {
                player->TakeDamage(static_cast<float>(attack->damage));
            }
        }
    }
    // Reloading restarts even when the blow hurt no one, otherwise the cycle would stay in
    // WaitForAttack.
    if (attack != nullptr) {
        attack->_elapsedTime = 0.0f;
        attack->CurrentState = BossAttack::State::Reloading;
    }
}

void AttackBossState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                  int layer) {
    BossState::OnStateExit(animator, state, layer);
    BossController* boss = Controller();
    if (BossAttack* attack = boss != nullptr ? boss->GetAttack() : nullptr) {
        attack->CurrentState = BossAttack::State::Reloading;
        attack->IsActive = false;
    }
    // A blow still pending is cancelled.
    _animation.Kill();
}

}  // namespace game
