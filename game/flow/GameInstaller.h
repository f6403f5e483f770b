#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/flow/CamerasHolder.h"
#include "game/flow/CamerasSwitcher.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/StartGameTransition.h"

namespace game {

// Binds the world's stored progress, the cameras, the state machine and the start transition.
class GameInstaller : public engine::Component, public engine::IInstaller {
public:
    static constexpr const char* TypeName = "GameInstaller";

    // Any of these may be empty: InstallBindings skips that binding, so whoever resolves the type
    // has to cope without it.
    engine::Ref<CamerasHolder> camerasHolder;
    engine::Ref<CamerasSwitcher> camerasSwitcher;
    engine::Ref<GameStatesManager> gameStatesManager;
    engine::Ref<StartGameTransition> startGameTransition;

    void Reflect(engine::Fields& fields) override;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game
