/*
 * Assembles the selected level in one pass and hands its parts to the systems that play it.
 * LoadLevel first replaces the live copy, then CurrentLevel decides which level supplies the
 * bosses, the last-shot setup and the shooting cameras before the receiver is told. Inject must
 * come first: without a levels manager nothing is built, while the other collaborators are
 * optional and their steps are skipped when absent. Unload removes the copy and restores the scene
 * light.
 */
#include "game/levels/LevelsLoader.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/levels/ILevelReceiver.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LocationEnvironmentCustomizer.h"
#include "game/shooting/FinalBulletController.h"
#include "game/shooting/IShootController.h"
#include "game/ui/PanelsHolder.h"
#include "game/ui/SharedPanel.h"
#include "game/units/BossController.h"
#include "game/units/BossesSpawner.h"

namespace game {

void LevelsLoader::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, level);
}

void LevelsLoader::Inject(engine::Container& container) {
    _levelsManager = container.Resolve<LevelsManager>();
    _panelsHolder = container.TryResolve<PanelsHolder>();
    _levelReceiver = container.TryResolve<ILevelReceiver>();
    _shootController = container.TryResolve<IShootController>();
    _locationEnvironmentCustomizer = container.TryResolve<LocationEnvironmentCustomizer>();
    _bossesSpawner = container.TryResolve<BossesSpawner>();
    _finalBulletController = container.TryResolve<FinalBulletController>();
    // Replaces the pointer to the loader's own creator only when one is bound, so _levelCreator is
    // never null and its uses need no check.
    if (LevelCreator* bound = container.TryResolve<LevelCreator>()) {
        _levelCreator = bound;
    }
}

LevelInfo* LevelsLoader::CurrentLevel() const {
    if (LevelInfo* placed = level.Get()) {
        return placed;
    }
    return _levelCreator->Level();
}

void LevelsLoader::SetupFinalBullet(const LevelInfo& built) {
    FinalBulletController* finalBullet = _finalBulletController;
    if (finalBullet == nullptr || built.bossLevelData.empty()) {
        return;
    }
    // The first boss's track and blood: a level's last shot is at its boss.
    const BossLevelData& first = built.bossLevelData.front();
    const engine::SceneObject* bossTemplate = first.bossTemplate.Get();
    const BossController* boss =
        bossTemplate != nullptr ? bossTemplate->GetComponent<BossController>() : nullptr;
    // The blood colour is read from the boss template, not from a spawned boss. A template that is
    // absent or has no BossController gives a default gradient, and the track is still set.
    finalBullet->Setup(first.trackSettings, boss != nullptr ? boss->bloodColor : engine::MinMaxGradient());
}

LocationEnvironmentCustomizer* LevelsLoader::Customizer() const {
    if (_locationEnvironmentCustomizer != nullptr) {
        return _locationEnvironmentCustomizer;
    }
    // With none bound, a customizer on the loader's own object serves; the result may still be
    // null.
    return Object().GetComponent<LocationEnvironmentCustomizer>();
}

void LevelsLoader::LoadLevel() {
    if (_levelsManager == nullptr) {
        GetWorld().GetLog().Error("LevelsLoader: no levels manager; nothing to build");
        return;
    }
    SharedPanel* shared = nullptr;
    if (_panelsHolder != nullptr && _panelsHolder->TryGetConcretePanel(PanelName::Shared, shared)) {
        shared->UpdateLevel(_levelsManager->Level());
    }

    LevelInfo* info = _levelsManager->Info();
    // Called even with a null `info`, since Create removes the previous copy before it looks at
    // its argument.
    _levelCreator->Create(info);
    if (info == nullptr) {
        // An empty catalogue selects nothing; the previous copy is gone all the same.
        GetWorld().GetLog().Warning("LevelsLoader: no level is selected; nothing to build");
    }

    // Not the same as `info`: a level placed in the scene takes precedence here, and it can be
    // present even when the catalogue selected nothing.
    LevelInfo* current = CurrentLevel();
    if (current != nullptr && _bossesSpawner != nullptr) {
        if (current->bossLevelData.empty()) {
            // Content checks refuse such templates; a level placed by hand may still lack them.
            GetWorld().GetLog().Error("LevelsLoader: level '{}' lists no boss; it is played without one",
                                      current->Object().Name());
        }
        _bossesSpawner->Load(current->bossLevelData, _levelsManager->Level());
    }
    if (current != nullptr) {
        SetupFinalBullet(*current);
    }
    if (_shootController != nullptr && current != nullptr) {
        _shootController->Load(current->shootingCameras);
    }
    if (_levelReceiver != nullptr) {
        // Told even when there is no level: `current` is then null, which ILevelReceiver::Load
        // allows for.
        _levelReceiver->Load(current, _levelsManager->Level());
    }

    if (LocationEnvironmentCustomizer* customizer = Customizer()) {
        // The environment follows the selected template `info`, not `current`, so a placed testing
        // level appears under the selected level's sky and fog. When nothing is selected, both
        // calls are skipped and the present environment stays.
        if (const LevelsSet* set = _levelsManager->CurrentSet(); set != nullptr && info != nullptr) {
            customizer->Customize(set->locationEnvironmentData);
        }
        if (info != nullptr) {
            customizer->Customize(info->EnvironmentData);
        }
    }
}

void LevelsLoader::Unload() {
    _levelCreator->Destroy();
    // The sky and fog stay until the next build; the location's light goes with its level.
    if (LocationEnvironmentCustomizer* customizer = Customizer()) {
        customizer->RestoreSceneLight();
    }
}

}  // namespace game
