/*
 * Makes the level types known to the engine's type registry, in one function that takes the
 * registry from its caller and keeps no state of its own.
 */
#include "game/levels/LevelsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/levels/GameResult.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsLoader.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"
#include "game/levels/LocationEnvironmentCustomizer.h"
#include "game/levels/LocationEnvironmentData.h"
#include "game/levels/LocationProgressPart.h"
#include "game/levels/LocationProgressPartAnimation.h"
#include "game/levels/LocationsProgressBar.h"
#include "game/levels/NavMeshPreloadOperation.h"
#include "game/levels/TutorialDataHolder.h"
#include "game/levels/UnlockItemController.h"
#include "game/levels/UnlockItemProgression.h"
#include "game/levels/UnlockItemView.h"
#include "game/levels/UnlockNewItemPanel.h"

namespace game {

void RegisterLevelsTypes(engine::TypeRegistry& types) {
    // Components such as LevelsManager go through Register and Asset subclasses such as
    // LevelsSettings through RegisterAsset, so a new type needs the call that fits its base.
    types.Register<LevelInfo>();
    types.Register<LevelsManager>();
    types.Register<LevelsLoader>();
    types.Register<LocationEnvironmentCustomizer>();
    types.Register<GameResult>();
    types.Register<UnlockItemProgression>();
    types.Register<UnlockItemController>();
    types.Register<TutorialDataHolder>();
    types.Register<LocationProgressPart>();
    types.Register<LocationsProgressBar>();
    // No header above carries this type's name; it is declared in one of the others, so check for
    // it before dropping an include.
    types.Register<LocationsProgressLoader>();
    types.RegisterAsset<LocationProgressPartAnimation>();
    types.Register<UnlockItemView>();
    types.Register<UnlockNewItemPanel>();
    types.Register<NavMeshPreloadOperation>();
    types.RegisterAsset<LevelsSettings>();
    types.RegisterAsset<LevelsSet>();
    types.RegisterAsset<LocationEnvironmentData>();
    // Only the concrete override is registered: its base, EnvironmentStaticData, has a pure
    // virtual Type() and cannot be instantiated.
    types.RegisterAsset<FogStaticData>();
}

}  // namespace game
