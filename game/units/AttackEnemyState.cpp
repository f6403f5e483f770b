/*
 * Turns the enemy towards its target and then keeps its shooting active. _isLookingAtTarget is the
 * switch between the two phases: cleared on entry, set once the rotation matches, and not cleared
 * again until the next entry. Leaving the state stops the shooting and the movement's obstacle,
 * whichever phase was reached.
 */
#include "game/units/AttackEnemyState.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/common/EnemyEventChannel.h"
#include "game/foundation/QuaternionExtension.h"
#include "game/units/EnemyShootingController.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/SingleEnemy.h"

namespace game {

namespace {

// Turns `from` towards `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // The absolute value picks the shorter of the two arcs, and the clamp keeps rounding from
    // pushing acos out of its domain. A dot of 0.7071 gives 2 * 45 = 90 degrees; with maxDegrees 9
    // the slerp fraction is 0.1.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(dot));
    // Equal rotations would divide by zero below.
    if (angle <= 0.0f) {
        return to;
    }
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

// Rotations that differ by a hair count as equal (q and -q are the same rotation).
bool Approximately(const glm::quat& a, const glm::quat& b) {
    // The threshold amounts to an angle of about 0.16 degrees.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

}  // namespace

void AttackEnemyState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                    int layer) {
    EnemyState::OnStateEnter(animator, state, layer);
    _isLookingAtTarget = false;
    if (SingleEnemy* enemy = Controller(); enemy != nullptr && enemy->eventChannel != nullptr) {
        enemy->eventChannel->CallAttackStarted(enemy);
    }
}

void AttackEnemyState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                     int layer) {
    EnemyState::OnStateUpdate(animator, state, layer);
    SingleEnemy* enemy = Controller();
    if (enemy == nullptr) {
        return;
    }
    // Once facing, the enemy turns no further, even if the target moves. Activate is called again
    // on each update, so it has to tolerate repeated calls.
    if (_isLookingAtTarget) {
        if (EnemyShootingController* shooting = enemy->Shooting()) {
            shooting->Activate();
        }
        return;
    }
    const engine::Transform* target = enemy->Target();
    if (target == nullptr) {
        return;
    }
    engine::Transform& transform = enemy->GetTransform();
    const glm::quat look = QuaternionExtension::LookAtY(transform, *target);
    // Degrees per frame, not per second: the designers tuned it that way.
    const glm::quat turned = RotateTowards(transform.Rotation(), look, enemy->Tuning().RotationSpeed);
    transform.SetRotation(turned);
    _isLookingAtTarget = Approximately(turned, look);
}

void AttackEnemyState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                   int layer) {
    EnemyState::OnStateExit(animator, state, layer);
    SingleEnemy* enemy = Controller();
    if (enemy == nullptr) {
        return;
    }
    // This runs even if the turn never finished, so Deactivate can come without an earlier
    // Activate.
    if (EnemyShootingController* shooting = enemy->Shooting()) {
        shooting->Deactivate();
    }
    if (NavMeshMovement* movement = enemy->Movement()) {
        movement->DeactivateObstacle();
    }
}

}  // namespace game
