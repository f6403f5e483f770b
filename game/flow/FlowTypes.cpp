/*
 * Tells the type registry about the flow's component classes, from the states and panels to the
 * cameras, installers and developer tools. It is one flat list without conditions, so a single
 * call to RegisterFlowTypes registers the same set each time. A new flow component needs its
 * header included here and a line of its own in the list.
 */
#include "game/flow/FlowTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/CamerasHolder.h"
#include "game/flow/CamerasSwitcher.h"
#include "game/flow/DebugPanel.h"
#include "game/flow/GameInstaller.h"
#include "game/flow/GameLoader.h"
#include "game/flow/GameOverPanel.h"
#include "game/flow/GameOverState.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/GameplayController.h"
#include "game/flow/GameplayInstaller.h"
#include "game/flow/GameplayState.h"
#include "game/flow/IntValueHolder.h"
#include "game/flow/LevelInstaller.h"
#include "game/flow/LevelSelect.h"
#include "game/flow/LobbyState.h"
#include "game/flow/MenuState.h"
#include "game/flow/PassiveStates.h"
#include "game/flow/RoutineRunner.h"
#include "game/flow/ShaderVariantPreloader.h"
#include "game/flow/StartGameTransition.h"
#include "game/flow/StartGameTransitionState.h"
#include "game/flow/StateButtonBinding.h"
#include "game/flow/TransitionPanel.h"
#include "game/flow/UiInstaller.h"
#include "game/flow/VictoryPanel.h"
#include "game/flow/VictoryState.h"
#include "game/flow/VirtualCamera.h"

namespace game {

void RegisterFlowTypes(engine::TypeRegistry& types) {
    types.Register<GameStatesManager>();
    types.Register<MenuState>();
    types.Register<GameplayState>();
    types.Register<GameOverState>();
    types.Register<CompleteStepState>();
    types.Register<VictoryState>();
    types.Register<StartGameTransitionState>();
    types.Register<FinalShotState>();
    types.Register<LobbyState>();
    types.Register<VictoryPanel>();
    types.Register<GameOverPanel>();
    types.Register<TransitionPanel>();
    types.Register<StartGameTransition>();
    types.Register<VirtualCamera>();
    // The holder and the switcher are registered separately because they are separate components:
    // GameInstaller binds both, and the switcher then resolves the holder from the container.
    types.Register<CamerasHolder>();
    types.Register<CamerasSwitcher>();
    types.Register<GameplayController>();
    types.Register<GameInstaller>();
    types.Register<GameplayInstaller>();
    types.Register<LevelInstaller>();
    types.Register<UiInstaller>();
    types.Register<StateButtonBinding>();
    types.Register<GameLoader>();
    types.Register<ShaderVariantPreloader>();
    // DelayedCallRunner has no line in this list: it is not a component, and code reaches it
    // through DelayedCallRunner::Of, one per world.
    types.Register<RoutineRunner>();
    types.Register<IntValueHolder>();
    // Works with the IntValueHolder registered above, which its coinsHolder field refers to.
    types.Register<AddRewardForEnemy>();
    types.Register<LevelSelect>();
    types.Register<DebugPanel>();
}

}  // namespace game
