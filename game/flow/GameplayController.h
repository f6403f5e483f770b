#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/foundation/InterfaceOn.h"
#include "game/foundation/PoolObjectsHolder.h"
#include "game/levels/ILevelReceiver.h"
#include "game/levels/LevelInfo.h"
#include "game/shooting/IShootController.h"
#include "game/units/IEnemiesManager.h"
#include "game/units/IPlayer.h"
#include "game/units/IVictimsHolder.h"

namespace game {

// Starts and stops the actors of the level in play.
class GameplayController : public engine::Component, public ILevelReceiver {
public:
    static constexpr const char* TypeName = "GameplayController";

    engine::Ref<engine::SceneObject> enemiesManager;  // carries the IEnemiesManager
    engine::Ref<engine::SceneObject> player;          // carries the IPlayer
    engine::Ref<PoolObjectsHolder> poolObjectsHolder;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    IPlayer* Player() const { return InterfaceOn<IPlayer>(player); }
    LevelInfo* Level() const { return _level.Get(); }
    // Nothing reports partial progress; a lost level counts as 0.
    float LevelProgression() const { return 0.0f; }

    void Load(LevelInfo* levelInfo, int level) override;
    // The player's health is the level's victim count.
    void Activate();
    void Deactivate();
    void Reset();
    void Tick() {}

private:
    IVictimsHolder* VictimsHolder() const;

    IShootController* _shootController = nullptr;
    engine::Ref<LevelInfo> _level;
};

}  // namespace game
