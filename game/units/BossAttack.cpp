/*
 * Adds frame time while the attack is active and reloading, and reports ready once the delay is
 * reached; it never clears the elapsed time, so whoever starts a new reload must.
 */
#include "game/units/BossAttack.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace game {

void BossAttack::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, delay, {0.0, 1e6});
    LONGSHOT_FIELD(fields, damage, {0, 1000000});
    LONGSHOT_FIELD(fields, additionalAttackAngles, {-360.0, 360.0});
}

void BossAttack::OnUpdate() {
    if (!IsActive || CurrentState != State::Reloading) {
        return;
    }
    _elapsedTime += GetWorld().GetTime().DeltaTime();
    if (_elapsedTime >= delay) {
        CurrentState = State::ReadyForAttack;
    }
}

}  // namespace game
