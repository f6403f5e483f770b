#pragma once

#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "game/levels/ILevelsLoader.h"
#include "game/lobby/ILobby.h"

namespace game {

// The lobby between levels: the built level goes, and the lobby's Finished leads back to the menu. The
// lobby's own panels, cameras and tutorial hands arrive with the lobby.
class LobbyState : public GameState {
public:
    static constexpr const char* TypeName = "LobbyState";

    engine::Ref<engine::SceneObject> lobby;  // carries the ILobby

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void Enter(GameState* from) override;
    void Exit(GameState* to) override;
    GameStateName Name() const override { return GameStateName::Lobby; }

private:
    ILevelsLoader* _levelsLoader = nullptr;
};

}  // namespace game
