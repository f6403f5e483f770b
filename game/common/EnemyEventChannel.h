#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/common/TakeDamageInfo.h"

namespace game {

class Unit;

// Shared by every enemy and boss of the game: hits, attack starts and deaths.
class EnemyEventChannel : public engine::Asset {
public:
    static constexpr const char* TypeName = "EnemyEventChannel";

    engine::Event<Unit*, TakeDamageInfo, bool>& DamageTaken() { return damageTaken_; }
    engine::Event<Unit*>& StartedAttack() { return startedAttack_; }
    engine::Event<Unit*>& Dead() { return dead_; }

    void CallDamageTaken(Unit* enemy, const TakeDamageInfo& info, bool isHead) {
        if (damageTaken_.HasSubscribers()) {
            damageTaken_.Raise(enemy, info, isHead);
        }
    }
    void CallAttackStarted(Unit* enemy) {
        if (startedAttack_.HasSubscribers()) {
            startedAttack_.Raise(enemy);
        }
    }
    void CallDead(Unit* enemy) {
        if (dead_.HasSubscribers()) {
            dead_.Raise(enemy);
        }
    }

private:
    engine::Signal<Unit*, TakeDamageInfo, bool> damageTaken_;
    engine::Signal<Unit*> startedAttack_;
    engine::Signal<Unit*> dead_;
};

}  // namespace game
