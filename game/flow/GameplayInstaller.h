#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/flow/GameplayController.h"
#include "game/shooting/FinalBulletController.h"
#include "game/units/BossesSpawner.h"
#include "game/units/EnemiesSpawner.h"
#include "game/units/IEnemiesManager.h"
#include "game/units/ILoseCamera.h"

namespace game {

// Binds the level's actors: the enemies manager and its spawners, the shoot controller, the last-shot
// camera, the gameplay controller and the lose camera.
class GameplayInstaller : public engine::Component, public engine::IInstaller {
public:
    static constexpr const char* TypeName = "GameplayInstaller";

    engine::Ref<engine::SceneObject> enemiesManager;  // carries the IEnemiesManager
    // The object carrying the shoot controller.
    engine::Ref<engine::SceneObject> shootController;
    engine::Ref<GameplayController> gameplayController;
    engine::Ref<engine::SceneObject> loseCamera;  // carries the ILoseCamera
    engine::Ref<BossesSpawner> bossesSpawner;
    engine::Ref<EnemiesSpawner> enemiesSpawner;
    engine::Ref<FinalBulletController> finalBulletController;

    void Reflect(engine::Fields& fields) override;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game
