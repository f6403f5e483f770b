#include "game/flow/LobbyState.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/flow/DelayedCallRunner.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/TutorialDataHolder.h"
#include "game/ui/PanelsHolder.h"
#include "game/ui/SharedPanel.h"

namespace game {

void LobbyState::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, lobby);
    LONGSHOT_FIELD(fields, gameplayCamera);
    LONGSHOT_FIELD(fields, lobbyPanel);
    LONGSHOT_FIELD(fields, holeFeedback);
    LONGSHOT_FIELD(fields, gameplaySettingsItems);
}

void LobbyState::Inject(engine::Container& container) {
    _panelsHolder = container.TryResolve<PanelsHolder>();
    _levelsManager = container.TryResolve<LevelsManager>();
    _levelsLoader = container.Resolve<ILevelsLoader>();
    _locationsProgressLoader = container.TryResolve<LocationsProgressLoader>();
}

int LobbyState::Level() const {
    return _levelsManager != nullptr ? _levelsManager->Level() : 1;
}

void LobbyState::Enter(GameState* /*from*/) {
    Lobby* live = lobby.Get();
    if (live == nullptr) {
        // Switching again from inside a switch would break the stack's order: leave next frame.
        GetWorld().GetLog().Error("[LobbyState] There is no lobby to show; back to the menu");
        DelayedCallRunner::Of(GetWorld())
            .DelayedCall({}, [manager = engine::Ref<GameStatesManager>(Manager())] {
                if (GameStatesManager* states = manager.Get()) {
                    states->ToMenu();
                }
            });
        return;
    }
    if (engine::SceneObject* settings = gameplaySettingsItems.Get()) {
        settings->SetActive(false);
    }
    if (_panelsHolder != nullptr) {
        _panelsHolder->HideAll();
        if (auto* shared = _panelsHolder->GetConcretePanel<SharedPanel>(PanelName::Shared)) {
            shared->UpdateLevel(Level());
        }
    }
    if (engine::SceneObject* rig = gameplayCamera.Get()) {
        rig->SetActive(false);
    }
    if (LobbyPanel* panel = lobbyPanel.Get()) {
        panel->Show();
    }
    live->Object().SetActive(true);
    live->Reload();
    if (Manager() != nullptr) {
        live->Finished().Subscribe(Manager(), &GameStatesManager::ToMenu);
    }
    UpdateShopButtonEnabled();
    LoadLocationsBar();
    if (_levelsLoader != nullptr) {
        _levelsLoader->Unload();
    }
}

void LobbyState::Exit(GameState* /*to*/) {
    if (BulletHoleFeedback* holes = holeFeedback.Get()) {
        holes->Clear();
    }
    if (LobbyPanel* panel = lobbyPanel.Get()) {
        panel->Hide();
    }
    if (Lobby* live = lobby.Get()) {
        live->Object().SetActive(false);
        if (Manager() != nullptr) {
            live->Finished().Unsubscribe(Manager(), &GameStatesManager::ToMenu);
        }
    }
}

void LobbyState::OnDisable() {
    if (Lobby* live = lobby.Get(); live != nullptr && Manager() != nullptr) {
        live->Finished().Unsubscribe(Manager(), &GameStatesManager::ToMenu);
    }
}

void LobbyState::UpdateShopButtonEnabled() {
    LobbyPanel* panel = lobbyPanel.Get();
    if (panel == nullptr) {
        return;
    }
    if (TutorialDataHolder::CanShowShopButton(Level())) {
        panel->ShowShopButton();
    } else {
        panel->HideShopButton();
    }
}

void LobbyState::LoadLocationsBar() {
    LobbyPanel* panel = lobbyPanel.Get();
    if (panel == nullptr) {
        return;
    }
    if (!TutorialDataHolder::CanShowLocationsProgressBar(Level())) {
        panel->HideLocationsProgressBar();
        return;
    }
    panel->ShowLocationsProgressBar();
    LocationsProgressLoader* loader = _locationsProgressLoader;
    // A bar never loaded (the lobby opened before any new level was chosen) is loaded all the same.
    if (loader != nullptr && _levelsManager != nullptr &&
        (_levelsManager->IsNewLevel() || !loader->IsLoaded())) {
        loader->Load(LocationsProgressLoader::Create(_levelsManager->CurrentSet(), _levelsManager->NextSet(),
                                                     _levelsManager->LevelIndex()));
    }
}

}  // namespace game
