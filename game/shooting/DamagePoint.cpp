/*
 * Scales each hit by the part's multiplier, marks it with the part and passes it on through a
 * signal.
 */
#include "game/shooting/DamagePoint.h"

#include "engine/core/Fields.h"

namespace game {

void DamagePoint::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, damageMultiplier, {0, 1000});
    LONGSHOT_FIELD(fields, isHead);
    LONGSHOT_FIELD(fields, AllowForCreateExtraDamagePoint);
}

int DamagePoint::Multiplier() const {
    if (isHead) {
        return 3;
    }
    // A damageMultiplier of 5 reads as 2 here, while TakeDamage still multiplies by 5.
    return damageMultiplier < 2 ? 1 : 2;
}

void DamagePoint::TakeDamage(TakeDamageInfo info) {
    info.Damage *= isHead ? 3.0f : static_cast<float>(damageMultiplier);
    info.DamagePoint = this;
    _damageTaken.Raise(info, isHead);
}

}  // namespace game
