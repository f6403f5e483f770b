#pragma once

#include "game/units/BossState.h"

namespace game {

// The boss stands where it was placed until it is sent on; "Reset" brings it back here.
class IdleBossState : public BossState {
public:
    static constexpr const char* TypeName = "IdleBossState";
};

}  // namespace game
