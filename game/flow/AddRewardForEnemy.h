#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/IntValueHolder.h"

namespace game {

// Which kind of unit died, for the coins it is worth.
enum class KilledUnitKind { SingleEnemy, Boss, Other };

class EnemyEventChannel;
class Unit;

// The one place that says what a dead unit is worth.
KilledUnitKind KilledUnitKindOf(const Unit* unit);

// Counts the coins of the level being played; they reach the wallet only when the level is won.
class AddRewardForEnemy : public engine::Component {
public:
    static constexpr const char* TypeName = "AddRewardForEnemy";

    int enemyReward = 0;
    int bossReward = 0;
    engine::Ref<IntValueHolder> coinsHolder;
    // Source of Dead; listened to while enabled.
    EnemyEventChannel* enemyEventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;

    int TotalLevelReward() const { return _totalLevelReward; }

    // A single enemy is worth enemyReward, a boss bossReward, any other unit nothing.
    void AddReward(KilledUnitKind unit);
    void AddReward(Unit* unit) { AddReward(KilledUnitKindOf(unit)); }
    void AddReward(int value);
    // Banks the level's coins; the total stays for the victory panel.
    void Save();
    void Clear() { _totalLevelReward = 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _totalLevelReward = 0;
    engine::ScopedConnection _dead;
};

}  // namespace game
