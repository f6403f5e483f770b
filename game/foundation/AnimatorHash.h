#pragma once

#include "game/foundation/NameHash.h"

namespace game {

// Ids of the animator parameters the game sets, so code never spells a parameter name twice.
struct AnimatorHash {
    static constexpr const char* IdleName = "Idle";

    static constexpr int Idle = StringToHash("Idle");
    static constexpr int Run = StringToHash("Run");
    static constexpr int Victory = StringToHash("Victory");
    static constexpr int Lose = StringToHash("Lose");
    static constexpr int Die = StringToHash("Die");
    static constexpr int Reset = StringToHash("Reset");
    static constexpr int Attack = StringToHash("Attack");
    static constexpr int Jump = StringToHash("Jump");
    static constexpr int Walk = StringToHash("Walk");
    static constexpr int Moving = StringToHash("Moving");
    static constexpr int Pursuit = StringToHash("Pursuit");
    static constexpr int MoveSpeed = StringToHash("MoveSpeed");
    static constexpr int Shoot = StringToHash("Shoot");
};

}  // namespace game
