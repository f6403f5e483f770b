#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/levels/ILevelsLoader.h"
#include "game/levels/LevelCreator.h"
#include "game/levels/LevelInfo.h"
#include "game/shooting/IShootController.h"

namespace game {

class LevelsManager;
class PanelsHolder;
class ILevelReceiver;
class IShootController;
class LocationEnvironmentCustomizer;
class BossesSpawner;
class FinalBulletController;

// Builds the selected level every time the menu is entered: copies its template into the scene (the
// previous copy goes), creates its bosses, hands the copy's shooting cameras to the shoot controller and
// the copy to the gameplay controller, and applies the location's sky and fog, then the level's own fog
// overrides.
class LevelsLoader : public engine::Component, public ILevelsLoader {
public:
    static constexpr const char* TypeName = "LevelsLoader";

    // A level already placed in the scene, played instead of the built copy (a testing aid). The
    // selected template is still copied.
    engine::Ref<LevelInfo> level;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void LoadLevel() override;
    void Unload() override;

    // The placed testing level when there is one, else the built copy; nothing before the first build.
    LevelInfo* CurrentLevel() const;
    LevelCreator& Creator() const { return *_levelCreator; }

private:
    LocationEnvironmentCustomizer* Customizer() const;
    // Hands the last-shot camera the first boss's track and blood colour.
    void SetupFinalBullet(const LevelInfo& built);

    LevelsManager* _levelsManager = nullptr;
    PanelsHolder* _panelsHolder = nullptr;
    ILevelReceiver* _levelReceiver = nullptr;
    IShootController* _shootController = nullptr;
    BossesSpawner* _bossesSpawner = nullptr;
    FinalBulletController* _finalBulletController = nullptr;
    LocationEnvironmentCustomizer* _locationEnvironmentCustomizer = nullptr;
    // The container's creator when one is bound; otherwise this loader's own.
    std::unique_ptr<LevelCreator> _ownCreator = std::make_unique<LevelCreator>();
    LevelCreator* _levelCreator = _ownCreator.get();
};

}  // namespace game
