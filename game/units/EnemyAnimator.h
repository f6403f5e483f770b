#pragma once

#include "game/foundation/NameHash.h"
#include "game/units/AnimationController.h"

namespace game {

// The body animator of an enemy, a boss or an assistant: walking, hurt, death, throws and blows.
class EnemyAnimator : public AnimationController {
public:
    static constexpr const char* TypeName = "EnemyAnimator";

    static constexpr int IdleState = StringToHash("Idle");
    static constexpr int IsMoving = StringToHash("IsMoving");
    static constexpr int TakeDamageTrigger = StringToHash("TakeDamage");
    static constexpr int DieTrigger = StringToHash("Die");
    static constexpr int ThrowTrigger = StringToHash("Throw");
    static constexpr int AttackTrigger = StringToHash("Attack");
    static constexpr int Offset = StringToHash("Offset");
    static constexpr int WalkState = StringToHash("Walk");

    void StartMove();
    // A random cycle offset first, so a crowd does not walk in step.
    void StartMoveWithOffset();
    void PlayMoveWithOffset();
    void StopMove();
    void TakeDamage();
    void Die();
    void ThrowProjectile();
    void Attack();
    void Victory();
    // Slow motion while the last bullet flies.
    void Freeze();
    void UnFreeze();
    void Idle();
    void Reset() override;

private:
    float RandomValue();
};

}  // namespace game
