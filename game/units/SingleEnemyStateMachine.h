#pragma once

#include "game/foundation/NameHash.h"
#include "game/units/StateMachine.h"

namespace game {

// The logic of a single enemy: idle until play starts, then walk, attack and die. Every order clears
// the triggers still pending, so only the latest one is taken.
class SingleEnemyStateMachine : public StateMachine {
public:
    static constexpr const char* TypeName = "SingleEnemyStateMachine";

    static constexpr int MoveToPlayerTrigger = StringToHash("Activate");
    static constexpr int StartAttackTrigger = StringToHash("StartAttack");
    static constexpr int DieTrigger = StringToHash("Die");

    void MoveToPlayer();
    void StartAttack();
    void Die();
};

}  // namespace game
