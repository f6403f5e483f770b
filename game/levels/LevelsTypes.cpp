/*
 * Makes the level, unlock and lobby types known to the type registry through a single call.
 * Components such as LevelsManager go in through Register and shared data such as LevelsSettings
 * through RegisterAsset. The lobby's own registration runs last on the same registry.
 */
#include "game/levels/LevelsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/IntValueHolder.h"
#include "game/flow/TutorialDataHolder.h"
#include "game/levels/BossPainter.h"
#include "game/levels/GameResult.h"
#include "game/levels/GameResultEventChannel.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelSelect.h"
#include "game/levels/LevelsLoader.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"
#include "game/levels/LocationEnvironmentCustomizer.h"
#include "game/levels/LocationEnvironmentData.h"
#include "game/levels/NavMeshPreloadOperation.h"
#include "game/levels/UnlockItemController.h"
#include "game/levels/UnlockItemProgression.h"
#include "game/levels/UnlockItemView.h"
#include "game/levels/UnlockNewItemPanel.h"
#include "game/lobby/LobbyTypes.h"

namespace game {

void RegisterLevelsTypes(engine::TypeRegistry& types) {
    types.Register<LevelInfo>();
    types.Register<BossPainter>();
    types.Register<LevelsManager>();
    types.Register<LevelsLoader>();
    types.Register<LocationEnvironmentCustomizer>();
    types.Register<GameResult>();
    types.Register<UnlockItemProgression>();
    types.Register<UnlockItemController>();
    types.Register<UnlockItemView>();
    types.Register<UnlockNewItemPanel>();
    types.Register<IntValueHolder>();
    types.Register<AddRewardForEnemy>();
    types.Register<TutorialDataHolder>();
    types.Register<NavMeshPreloadOperation>();
    types.Register<LevelSelect>();
    types.RegisterAsset<LevelsSettings>();
    types.RegisterAsset<LevelsSet>();
    types.RegisterAsset<LocationEnvironmentData>();
    // This is the concrete fog override; its base EnvironmentStaticData has a pure virtual Type
    // and cannot be created, so a new kind of override needs its own line here.
    types.RegisterAsset<FogStaticData>();
    types.RegisterAsset<GameResultEventChannel>();
    // A caller of this function gets the lobby types as well and has no need to register them
    // separately.
    RegisterLobbyTypes(types);
}

}  // namespace game
