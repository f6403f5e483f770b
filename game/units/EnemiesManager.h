#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/shooting/IShootEnemies.h"
#include "game/ui/TargetsDirectionController.h"
#include "game/units/EnemiesHolder.h"
#include "game/units/IEnemiesManager.h"
#include "game/units/Player.h"
#include "game/units/SingleEnemy.h"

namespace game {

class BossesSpawner;
class EnemiesSpawner;
class EnemyEventChannel;
class GameResultEventChannel;
class Unit;

// The level's opponents: the single enemies placed in the level and the bosses its data lists. It starts
// them with play, marks the enemies that attack, counts every death and completes the level when all
// are dead, and stops and clears them when the level ends.
class EnemiesManager : public engine::Component, public IEnemiesManager, public IShootEnemies {
public:
    static constexpr const char* TypeName = "EnemiesManager";

    // Designer.
    EnemyEventChannel* enemyEventChannel = nullptr;
    engine::Ref<EnemiesHolder> enemies;
    engine::Ref<Player> player;
    GameResultEventChannel* gameResultEventChannel = nullptr;
    engine::Ref<TargetsDirectionController> targetsDirectionController;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void LoadLevel(engine::Transform* enemiesContainer, int bossCount) override;
    void StartGame() override;
    void Stop() override;
    void Reset() override;
    void KillAll() override;
    engine::Component* Boss() const override;

    bool IsLastBoss() const override;
    bool HasEnemies() const override;
    int DeadEnemies() const { return _deadEnemies; }
    BossesSpawner* Bosses() const { return _bossesSpawner; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Makes the marks and rocks the level's opponents will take from the pool.
    void ReservePooled(const std::vector<SingleEnemy*>& found, int bosses);
    void ObserveEnemy(Unit* unit);
    void ShowDeathFeedback(Unit* unit);
    void TryWin();
    engine::Routine ActivateBosses();

    EnemiesSpawner* _enemiesSpawner = nullptr;
    BossesSpawner* _bossesSpawner = nullptr;
    int _deadEnemies = 0;
    std::vector<engine::Ref<SingleEnemy>> _singleEnemies;
    engine::RoutineHandle _bossActivation;
};

}  // namespace game
