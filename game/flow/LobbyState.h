#pragma once

#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "game/levels/ILevelsLoader.h"
#include "game/levels/LocationsProgressBar.h"
#include "game/lobby/Lobby.h"
#include "game/lobby/LobbyPanel.h"
#include "game/shooting/BulletHoleFeedback.h"

namespace game {

class LevelsManager;
class PanelsHolder;

// The lobby between levels: the built level goes, the gameplay camera rig is switched off and the lobby's
// stage and panel take over until the lobby reports the visit finished, which leads to the menu. Without
// a lobby to show, the state leaves for the menu at once, so no way in strands the player.
class LobbyState : public GameState {
public:
    static constexpr const char* TypeName = "LobbyState";

    // Designer.
    engine::Ref<Lobby> lobby;
    engine::Ref<engine::SceneObject> gameplayCamera;
    engine::Ref<LobbyPanel> lobbyPanel;
    engine::Ref<BulletHoleFeedback> holeFeedback;
    engine::Ref<engine::SceneObject> gameplaySettingsItems;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void Enter(GameState* from) override;
    void Exit(GameState* to) override;
    GameStateName Name() const override { return GameStateName::Lobby; }

    // The lobby can be shown: the flow may lead here.
    bool HasLobby() const { return lobby.Get() != nullptr; }
    void UpdateShopButtonEnabled();
    void LoadLocationsBar();

protected:
    void OnDisable() override;

private:
    int Level() const;

    PanelsHolder* _panelsHolder = nullptr;
    LevelsManager* _levelsManager = nullptr;
    ILevelsLoader* _levelsLoader = nullptr;
    LocationsProgressLoader* _locationsProgressLoader = nullptr;
};

}  // namespace game
