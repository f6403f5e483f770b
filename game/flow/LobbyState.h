#pragma once

#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "game/levels/ILevelsLoader.h"
#include "game/levels/LocationsProgressBar.h"
#include "game/levels/TutorialDataHolder.h"
#include "game/lobby/GunPartMover.h"
#include "game/lobby/Lobby.h"
#include "game/lobby/LobbyPanel.h"
#include "game/lobby/ShopController.h"
#include "game/shooting/BulletHoleFeedback.h"

namespace game {

class LevelsManager;
class PanelsHolder;

// The lobby between levels: the built level goes, the gameplay camera rig is switched off and the lobby's
// stage and panel take over until the lobby reports the visit finished, which leads to the menu. Without
// a lobby to show, the state leaves for the menu at once, so no way in strands the player. On level 1 a
// hand shows the drag onto the gun; on level 2 hands lead through the first purchase (shop button, buy
// button, back button), each at most once while the scene lives.
class LobbyState : public GameState {
public:
    static constexpr const char* TypeName = "LobbyState";

    // Designer.
    engine::Ref<Lobby> lobby;
    engine::Ref<engine::SceneObject> gameplayCamera;
    engine::Ref<LobbyPanel> lobbyPanel;
    engine::Ref<BulletHoleFeedback> holeFeedback;
    engine::Ref<engine::SceneObject> gameplaySettingsItems;
    engine::Ref<ShopController> shop;
    engine::Ref<GunPartMover> partMover;
    engine::Ref<TutorialDataHolder> tutorialDataHolder;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void Initialize(GameStatesManager& manager) override;
    void Enter(GameState* from) override;
    void Exit(GameState* to) override;
    GameStateName Name() const override { return GameStateName::Lobby; }

    // The lobby can be shown: the flow may lead here.
    bool HasLobby() const { return lobby.Get() != nullptr; }
    void UpdateShopButtonEnabled();
    void LoadLocationsBar();
    // Opens the shop on the tab for the step being assembled.
    void ShowShop();
    void ShowShop(LobbyGunPartType type);
    void TryActivateTutorial();
    void TryUnsubscribeLobbyTutorial();
    void RestartTutorialHandAnimation();
    void DeactivateTutorialHandAnimation();
    void TryActivateShopTutorial();
    void TryShowBackTutorial();
    bool Level2HandUsed() const { return level2HandUsed; }
    bool Level2PurchaseItemUsed() const { return level2PurchaseItemUsed; }

protected:
    void OnDisable() override;

private:
    int Level() const;
    bool CanShowBuyNewItemTutorialHand() const;
    void ShopOpened();
    // What the shop sold is laid out at once when it closes.
    void ShopClosed();
    void Unsubscribe();

    bool level2HandUsed = false;
    bool level2PurchaseItemUsed = false;
    bool _lobbyTutorialSubscribed = false;

    PanelsHolder* _panelsHolder = nullptr;
    LevelsManager* _levelsManager = nullptr;
    ILevelsLoader* _levelsLoader = nullptr;
    LocationsProgressLoader* _locationsProgressLoader = nullptr;
};

}  // namespace game
