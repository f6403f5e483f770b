/*
 * Runs a lobby visit. Enter connects the shop, parts loader and lobby events, swaps the gameplay
 * view for the lobby's and unloads the level; Exit disconnects and hides the lobby again, while
 * the lobby's Finished event leads to the manager's ToMenu. In between, event handlers steer the
 * lobby panel's tutorial hand as the player drags parts, opens the shop, buys and closes it, with
 * the current level deciding which hints apply. Whatever Enter or TryActivateTutorial connects
 * must also be released through Unsubscribe, which serves both Exit and OnDisable.
 */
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
    LONGSHOT_FIELD(fields, shop);
    LONGSHOT_FIELD(fields, partMover);
    LONGSHOT_FIELD(fields, tutorialDataHolder);
}

// Users of these pointers check them for null, so the lobby still opens with some services absent.
void LobbyState::Inject(engine::Container& container) {
    _panelsHolder = container.TryResolve<PanelsHolder>();
    _levelsManager = container.TryResolve<LevelsManager>();
    _levelsLoader = container.Resolve<ILevelsLoader>();
    _locationsProgressLoader = container.TryResolve<LocationsProgressLoader>();
}

// The shop action is installed once, not per visit, so Unsubscribe has nothing to undo for it.
void LobbyState::Initialize(GameStatesManager& manager) {
    GameState::Initialize(manager);
    if (Lobby* live = lobby.Get()) {
        live->SetShowShopAction([this](LobbyGunPartType type) { ShowShop(type); });
    }
}

// Without a levels manager, the level-dependent choices are made as for level 1.
int LobbyState::Level() const {
    return _levelsManager != nullptr ? _levelsManager->Level() : 1;
}

void LobbyState::Enter(GameState* /*from*/) {
    Lobby* live = lobby.Get();
    if (live == nullptr) {
        // Switching again from inside a switch would break the stack's order: leave next frame.
        GetWorld().GetLog().Error("[LobbyState] There is no lobby to show; back to the menu");
        // The manager is held as a ref because it may be gone by the time the delayed call runs.
        // Nothing has been connected on this path, so the Exit that follows must cope with that.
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
    if (ShopController* store = shop.Get()) {
        store->ItemPurchased().Subscribe(this, &LobbyState::TryShowBackTutorial);
        store->OnHide().Subscribe(this, &LobbyState::ShopClosed);
        store->OnShow().Subscribe(this, &LobbyState::ShopOpened);
    }
    // Connected before Reload below, so a part placed during the reload can already bring up the
    // shop hand.
    if (GunPartsLoader* loader = live->partsLoader.Get()) {
        loader->PartPlaced().Subscribe(this, &LobbyState::TryActivateShopTutorial);
    }
    // The hand waits a frame for the lobby's screen to be laid out.
    DelayedCallRunner::Of(GetWorld()).DelayedCall({}, [state = engine::Ref<LobbyState>(this)] {
        // A frame later the state may be destroyed or no longer on top; without this check the
        // hand could appear after the lobby was left.
        if (LobbyState* self = state.Get();
            self != nullptr && self->Manager() != nullptr && self->Manager()->TopState() == self) {
            self->TryActivateShopTutorial();
        }
    });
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
    // Finished is connected only after Reload, so a finish raised within the reload itself would
    // not send the player to the menu.
    if (Manager() != nullptr) {
        live->Finished().Subscribe(Manager(), &GameStatesManager::ToMenu);
    }
    TryActivateTutorial();
    UpdateShopButtonEnabled();
    LoadLocationsBar();
    // The level goes last, once the gameplay camera rig is off and the lobby has taken over the
    // view.
    if (_levelsLoader != nullptr) {
        _levelsLoader->Unload();
    }
}

void LobbyState::Exit(GameState* /*to*/) {
    if (BulletHoleFeedback* holes = holeFeedback.Get()) {
        holes->Clear();
    }
    // Must come before the shop is closed: if closing raises OnHide, ShopClosed would still be
    // connected and would show hands and lay out parts in a lobby that is being left.
    Unsubscribe();
    if (ShopController* store = shop.Get()) {
        store->Close();
    }
    if (LobbyPanel* panel = lobbyPanel.Get()) {
        panel->Hide();
    }
    if (Lobby* live = lobby.Get()) {
        live->Object().SetActive(false);
    }
}

void LobbyState::OnDisable() {
    Unsubscribe();
}

// Can run twice, from Exit and then OnDisable, or after an Enter that stopped early. Each ref is
// read again here, so objects already gone are skipped.
void LobbyState::Unsubscribe() {
    Lobby* live = lobby.Get();
    if (live != nullptr && Manager() != nullptr) {
        live->Finished().Unsubscribe(Manager(), &GameStatesManager::ToMenu);
    }
    if (ShopController* store = shop.Get()) {
        store->ItemPurchased().Unsubscribe(this, &LobbyState::TryShowBackTutorial);
        store->OnHide().Unsubscribe(this, &LobbyState::ShopClosed);
        store->OnShow().Unsubscribe(this, &LobbyState::ShopOpened);
    }
    // The loader is reached through the lobby, so a lost lobby means there is no loader to
    // disconnect from.
    if (GunPartsLoader* loader = live != nullptr ? live->partsLoader.Get() : nullptr) {
        loader->PartPlaced().Unsubscribe(this, &LobbyState::TryActivateShopTutorial);
    }
    TryUnsubscribeLobbyTutorial();
}

bool LobbyState::CanShowBuyNewItemTutorialHand() const {
    const TutorialDataHolder* tutorial = tutorialDataHolder.Get();
    return tutorial != nullptr && tutorial->CanShowBuyNewItemTutorialHand(Level());
}

// Does nothing without a lobby, since the tab comes from the part type the lobby is currently on.
void LobbyState::ShowShop() {
    if (const Lobby* live = lobby.Get()) {
        ShowShop(live->CurrentType());
    }
}

void LobbyState::ShowShop(LobbyGunPartType type) {
    ShopController* store = shop.Get();
    // Already open (a tap through it on a crate), or the volley under way: the gun is finished.
    if (store == nullptr || store->IsOpen() || (lobby.Get() != nullptr && lobby->IsShooting())) {
        return;
    }
    store->Show(type);
    LobbyPanel* panel = lobbyPanel.Get();
    if (panel == nullptr) {
        return;
    }
    // On level 2 the first opening points the hand at the buy button and sets level2HandUsed; a
    // second opening finds the flag set and hides the hand instead.
    if (Level() == 2 && !level2HandUsed) {
        panel->ShowTutorialHand();
        panel->ShowShopBuyButtonTutorialHand();
        level2HandUsed = true;
    } else {
        panel->HideTutorialHand();
    }
}

void LobbyState::ShopOpened() {
    // The shop covers the table: a finger on it must not pick up the parts underneath.
    if (GunPartMover* mover = partMover.Get()) {
        // ShopClosed, reached through the shop's OnHide event, switches the mover back on.
        mover->SetEnabled(false);
    }
}

void LobbyState::ShopClosed() {
    if (GunPartMover* mover = partMover.Get()) {
        mover->SetEnabled(true);
    }
    // A hand that pointed into the shop has nothing left to point at; the shop hand may come back.
    if (LobbyPanel* panel = lobbyPanel.Get();
        panel != nullptr && Level() != TutorialDataHolder::ShowLobbyDragHandLevel) {
        // Skipped on the drag level, where the hand is showing the drag onto the gun and has to
        // stay after the shop closes.
        panel->HideTutorialHand();
    }
    // Has to follow the hiding above; in the other order a shop hand shown here would be hidden
    // again at once.
    TryActivateShopTutorial();
    Lobby* live = lobby.Get();
    // New parts are laid out only while the lobby is in view and not firing its volley, because by
    // then the gun is finished.
    if (live != nullptr && live->Object().ActiveInHierarchy() && !live->IsShooting()) {
        live->UpdateParts();
    }
}

// Repeated calls show the hand again but connect the events once; without _lobbyTutorialSubscribed
// a second call would connect both handlers twice.
void LobbyState::TryActivateTutorial() {
    if (Level() != TutorialDataHolder::ShowLobbyDragHandLevel) {
        return;
    }
    if (LobbyPanel* panel = lobbyPanel.Get()) {
        panel->ShowTutorialHand();
        panel->ActivateHandDragTutorial();
    }
    if (_lobbyTutorialSubscribed) {
        return;
    }
    if (Lobby* live = lobby.Get()) {
        live->PartPlaced().Subscribe(this, &LobbyState::RestartTutorialHandAnimation);
    }
    if (GunPartMover* mover = partMover.Get()) {
        mover->Picked().Subscribe(this, &LobbyState::DeactivateTutorialHandAnimation);
    }
    _lobbyTutorialSubscribed = true;
}

// The flag makes this harmless on levels where the drag hint was never started, and lets a later
// visit connect again.
void LobbyState::TryUnsubscribeLobbyTutorial() {
    if (!_lobbyTutorialSubscribed) {
        return;
    }
    if (Lobby* live = lobby.Get()) {
        live->PartPlaced().Unsubscribe(this, &LobbyState::RestartTutorialHandAnimation);
    }
    if (GunPartMover* mover = partMover.Get()) {
        mover->Picked().Unsubscribe(this, &LobbyState::DeactivateTutorialHandAnimation);
    }
    _lobbyTutorialSubscribed = false;
}

// Answers the lobby's PartPlaced: picking up a part hid the hand, and placing one brings it back
// to prompt the next drag.
void LobbyState::RestartTutorialHandAnimation() {
    if (LobbyPanel* panel = lobbyPanel.Get()) {
        panel->ShowTutorialHand();
        panel->ActivateHandDragTutorial();
    }
}

// Answers the mover's Picked event, so the hint is out of the way while the player drags.
void LobbyState::DeactivateTutorialHandAnimation() {
    if (LobbyPanel* panel = lobbyPanel.Get()) {
        panel->DeactivateHandDragTutorial();
        panel->HideTutorialHand();
    }
}

// Runs a frame after Enter, at each part placed and when the shop closes, so it may repeat; the
// tutorial data decides each time whether the hand is due.
void LobbyState::TryActivateShopTutorial() {
    if (!CanShowBuyNewItemTutorialHand()) {
        return;
    }
    if (LobbyPanel* panel = lobbyPanel.Get()) {
        panel->ShowTutorialHand();
        panel->ActivateHandShopClick();
    }
}

// Answers a purchase by pointing the hand at the shop's back button. level2PurchaseItemUsed lets
// this through once, so a second purchase returns early; it is set even when there is no panel to
// show the hand.
void LobbyState::TryShowBackTutorial() {
    if (!CanShowBuyNewItemTutorialHand() || level2PurchaseItemUsed) {
        return;
    }
    if (TutorialDataHolder* tutorial = tutorialDataHolder.Get()) {
        tutorial->CompleteShopPurchaseTutorial();
    }
    level2PurchaseItemUsed = true;
    if (LobbyPanel* panel = lobbyPanel.Get()) {
        panel->ShowTutorialHand();
        panel->ShowShopBackButtonTutorialHand();
    }
}

// The level alone decides, so the button has to be refreshed when the level may have changed;
// Enter does so at each visit.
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

// Showing the bar and filling it are separate steps: the level decides whether it is visible, and
// its content is rebuilt only when needed.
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
        // Coming back on the same level with a loaded bar skips this and keeps the content. A new
        // level, or a bar not yet loaded, rebuilds it from the current set, the next set and the
        // level's index.
        loader->Load(LocationsProgressLoader::Create(_levelsManager->CurrentSet(), _levelsManager->NextSet(),
                                                     _levelsManager->LevelIndex()));
    }
}

}  // namespace game
