#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/FlowSeams.h"
#include "game/shooting/ShootSeams.h"
#include "game/shooting/TargetDummy.h"

namespace game {

class EnemyEventChannel;
class GameResultEventChannel;
class Unit;

// The level's stand-in enemies: the target dummies placed under the level. When the last of them has
// died during play it reports the level complete, once.
class TargetDummies : public engine::Component, public IFlowEnemiesManager, public IShootEnemies {
public:
    static constexpr const char* TypeName = "TargetDummies";

    EnemyEventChannel* enemyEventChannel = nullptr;
    GameResultEventChannel* gameResultEventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;

    void LoadLevel(LevelInfo& level) override;
    void StartGame() override;
    void Stop() override;
    void Reset() override;
    void KillAll() override;
    engine::Component* Boss() const override { return nullptr; }

    int DummyCount() const { return static_cast<int>(_dummies.size()); }
    // Dummies are ordinary targets: there is never a last boss, so no shot is replayed.
    bool IsLastBoss() const override { return false; }
    bool HasEnemies() const override { return DeadCount() < DummyCount(); }
    int DeadCount() const;
    bool IsPlaying() const { return _isPlaying; }
    bool IsCompleted() const { return _isCompleted; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDead(Unit* unit);
    void TryComplete();

    std::vector<engine::Ref<TargetDummy>> _dummies;
    bool _isPlaying = false;
    bool _isCompleted = false;
    engine::ScopedConnection dead_;
};

}  // namespace game
