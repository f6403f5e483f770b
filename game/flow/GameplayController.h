#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/flow/FlowSeams.h"
#include "game/foundation/PoolObjectsHolder.h"
#include "game/levels/LevelInfo.h"

namespace game {

// Starts and stops the actors of the level in play.
class GameplayController : public engine::Component {
public:
    static constexpr const char* TypeName = "GameplayController";

    engine::Ref<engine::SceneObject> enemiesManager;  // carries the IFlowEnemiesManager
    engine::Ref<engine::SceneObject> player;          // carries the IFlowPlayer
    engine::Ref<PoolObjectsHolder> poolObjectsHolder;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    IFlowPlayer* Player() const { return SeamOn<IFlowPlayer>(player); }
    LevelInfo* Level() const { return _level.Get(); }
    // Nothing reports partial progress; a lost level counts as 0.
    float LevelProgression() const { return 0.0f; }

    void Load(LevelInfo* levelInfo, int level);
    // The player's health is the level's victim count.
    void Activate();
    void Deactivate();
    void Reset();
    void Tick() {}

private:
    IFlowVictimsHolder* VictimsHolder() const;

    IFlowShootController* _shootController = nullptr;
    engine::Ref<LevelInfo> _level;
};

}  // namespace game
