/*
 * Carries news of enemies from whoever calls the Call methods to whoever has subscribed, without
 * either side knowing the other. Subscribers reach the events through accessors that return the
 * Event type, while the signals behind them stay private, so raising goes through the Call
 * methods. Each of those raises only when its signal has a subscriber.
 */
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/common/TakeDamageInfo.h"

namespace game {

// A forward declaration is enough, as the channel only passes Unit pointers along.
class Unit;

// Shared by every enemy and boss of the game: hits, attack starts and deaths.
class EnemyEventChannel : public engine::Asset {
public:
    static constexpr const char* TypeName = "EnemyEventChannel";

    engine::Event<Unit*, TakeDamageInfo, bool>& DamageTaken() { return _damageTaken; }
    engine::Event<Unit*>& StartedAttack() { return _startedAttack; }
    engine::Event<Unit*>& Dead() { return _dead; }

    void CallDamageTaken(Unit* enemy, const TakeDamageInfo& info, bool isHead) {
        if (_damageTaken.HasSubscribers()) {
            _damageTaken.Raise(enemy, info, isHead);
        }
    }
    void CallAttackStarted(Unit* enemy) {
        if (_startedAttack.HasSubscribers()) {
            _startedAttack.Raise(enemy);
        }
    }
    void CallDead(Unit* enemy) {
        if (_dead.HasSubscribers()) {
            _dead.Raise(enemy);
        }
    }

private:
    engine::Signal<Unit*, TakeDamageInfo, bool> _damageTaken{"EnemyEventChannel.DamageTaken"};
    engine::Signal<Unit*> _startedAttack{"EnemyEventChannel.StartedAttack"};
    engine::Signal<Unit*> _dead{"EnemyEventChannel.Dead"};
};

}  // namespace game
