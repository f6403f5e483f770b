#pragma once

#include "game/foundation/NameHash.h"
#include "game/units/StateMachine.h"

namespace game {

// The boss's orders to its logic animator. Each clears the other pending orders first, so only the
// latest one is taken.
class BossStateMachine : public StateMachine {
public:
    static constexpr const char* TypeName = "BossStateMachine";

    static constexpr int MoveToPlayerHash = StringToHash("MoveToPlayer");
    static constexpr int MoveToPlayerVictimHash = StringToHash("MoveToPlayerVictim");
    static constexpr int AttackHash = StringToHash("Attack");
    static constexpr int WinHash = StringToHash("Win");
    static constexpr int WaitForDeathHash = StringToHash("WaitForDeath");
    static constexpr int DieHash = StringToHash("Die");
    static constexpr int WanderHash = StringToHash("Wander");

    void MoveToPlayer() { SetTrigger(MoveToPlayerHash, true); }
    void MoveToPlayerVictim() { SetTrigger(MoveToPlayerVictimHash, true); }
    void Attack() { SetTrigger(AttackHash, true); }
    void Win() { SetTrigger(WinHash, true); }
    void WaitForDeath() { SetTrigger(WaitForDeathHash, true); }
    void Die() { SetTrigger(DieHash, true); }
    void Wander() { SetTrigger(WanderHash, true); }
};

}  // namespace game
