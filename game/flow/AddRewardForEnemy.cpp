/*
 * Turns each death announced on the enemy event channel into coins: the unit's kind is worked out,
 * the kind picks a reward, and the reward joins a running total. The total reaches coinsHolder
 * only through Save, and disabling the component stops the counting without resetting it.
 */
#include "game/flow/AddRewardForEnemy.h"

#include "engine/core/Fields.h"
#include "game/common/EnemyEventChannel.h"
#include "game/flow/IntValueHolder.h"
#include "game/units/BossController.h"
#include "game/units/SingleEnemy.h"

namespace game {

// The casts test the runtime type, so a class derived from SingleEnemy counts as one too. A null
// unit fails both casts and gives Other, which earns nothing.
KilledUnitKind KilledUnitKindOf(const Unit* unit) {
    if (dynamic_cast<const SingleEnemy*>(unit) != nullptr) {
        return KilledUnitKind::SingleEnemy;
    }
    if (dynamic_cast<const BossController*>(unit) != nullptr) {
        return KilledUnitKind::Boss;
    }
    return KilledUnitKind::Other;
}

void AddRewardForEnemy::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, enemyReward, {0, 1e6});
    LONGSHOT_FIELD(fields, bossReward, {0, 1e6});
    LONGSHOT_FIELD(fields, coinsHolder);
    LONGSHOT_FIELD(fields, enemyEventChannel);
}

void AddRewardForEnemy::OnEnable() {
    if (enemyEventChannel != nullptr) {
        _dead = enemyEventChannel->Dead().Connect(this, [this](Unit* unit) { AddReward(unit); });
    }
}

void AddRewardForEnemy::OnDisable() {
    _dead.Disconnect();
}

void AddRewardForEnemy::AddReward(KilledUnitKind unit) {
    switch (unit) {
        case KilledUnitKind::SingleEnemy:
            AddReward(enemyReward);
            break;
        case KilledUnitKind::Boss:
            AddReward(bossReward);
            break;
        case KilledUnitKind::Other:
            break;
    }
}

void AddRewardForEnemy::AddReward(int value) {
    _totalLevelReward += value;
}

void AddRewardForEnemy::Save() {
    // Banking does not zero the total, so Clear has to run before the next level: a second Save on
    // a total of 30 would add 30 again.
    if (_totalLevelReward > 0 && coinsHolder) {
        coinsHolder->Add(_totalLevelReward);
    }
}

}  // namespace game
