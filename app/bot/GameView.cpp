/*
 * Finds the running game's controllers, panels and buttons in the active scene and answers
 * questions about them for callers that play or watch the game. Refresh does the scene searches
 * and fills the shared references; the other methods read those references or look a service up in
 * the world on each call, so Refresh has to run first. The button getters return a pointer only
 * while the button can be pressed, so callers need one null test. Stored progress comes from the
 * data saver instead of the scene, with defaults when there is no saver.
 */
#include "app/bot/GameView.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/common/DataSaver.h"
#include "game/flow/GameOverPanel.h"
#include "game/flow/GameState.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/VictoryPanel.h"
#include "game/levels/GameResult.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/UnlockNewItemPanel.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/ZoomController.h"
#include "game/ui/Button.h"
#include "game/units/EnemiesManager.h"

namespace app {
namespace {

// The wallet's key in the store (the coin holder's id in the gameplay scene).
constexpr const char* WalletKey = "CoinsKey";

}  // namespace

// Accepts null so that the getters can pass an unresolved reference straight in. The null test has
// to stay first, since every later test reads the button.
bool Pressable(const game::Button* button) {
    if (button == nullptr || !button->Object().ActiveInHierarchy() || !button->Enabled() ||
        !button->interactable || button->state == game::Button::State::Showing ||
        button->state == game::Button::State::Hiding) {
        return false;
    }
    // Not laid out yet (its first frame on screen): there is nothing to press.
    const auto* rect = button->Object().GetComponent<engine::RectTransform>();
    // A button with no RectTransform is refused here. Uncovered would let such a button through,
    // so the getters that use both rely on this test.
    return rect != nullptr && !rect->ScreenRect().Empty();
}

void GameView::Refresh() {
    engine::Scene& scene = world_.ActiveScene();
    // A template copy made later (the level) never carries these, so one look per scene is enough; a
    // piece destroyed since reads as null through its reference.
    if (&scene == scene_ && states_) {
        // Both conditions matter. The scene address alone could match a new scene placed where a
        // destroyed one was, but then the old states manager is gone and the search runs again. A
        // scene that has no states manager is searched on every call until one appears.
        return;
    }
    // Kept only to compare addresses; it is not read through, so it may outlive the scene it
    // points to.
    scene_ = &scene;
    states_ = scene.FindComponent<game::GameStatesManager>(true);
    levels_ = scene.FindComponent<game::LevelsManager>(true);
    shooter_ = scene.FindComponent<game::ShootControllerSniper>(true);
    zoom_ = scene.FindComponent<game::ZoomController>(true);
    enemies_ = scene.FindComponent<game::EnemiesManager>(true);
    result_ = scene.FindComponent<game::GameResult>(true);
    finalBullet_ = scene.FindComponent<game::FinalBulletController>(true);
    lobby_ = scene.FindComponent<game::Lobby>(true);
    partMover_ = scene.FindComponent<game::GunPartMover>(true);
    partsLoader_ = scene.FindComponent<game::GunPartsLoader>(true);
    shop_ = scene.FindComponent<game::ShopController>(true);
    hand_ = scene.FindComponent<game::TutorialHand>(true);
    transition_ = scene.FindComponent<game::TransitionPanel>(true);
    const auto* lobbyPanel = scene.FindComponent<game::LobbyPanel>(true);
    // The lobby panel refers to the button's object, so the Button component is fetched from it,
    // as for the zoom button below. The result panels refer to their buttons directly. A missing
    // link stores null, which also clears what the previous scene left.
    engine::SceneObject* shopObject = lobbyPanel != nullptr ? lobbyPanel->shopButton.Get() : nullptr;
    shopButton_ = shopObject != nullptr ? shopObject->GetComponent<game::Button>() : nullptr;
    engine::SceneObject* zoomObject = zoom_ ? zoom_->zoomButton.Get() : nullptr;
    zoomButton_ = zoomObject != nullptr ? zoomObject->GetComponent<game::Button>() : nullptr;
    auto* unlock = scene.FindComponent<game::UnlockNewItemPanel>(true);
    claimButton_ = unlock != nullptr ? unlock->claimButton.Get() : nullptr;
    auto* victory = scene.FindComponent<game::VictoryPanel>(true);
    nextButton_ = victory != nullptr ? victory->nextLevelButton.Get() : nullptr;
    auto* gameOver = scene.FindComponent<game::GameOverPanel>(true);
    restartButton_ = gameOver != nullptr ? gameOver->restartButton.Get() : nullptr;
}

// Empty both when there is no states manager and when it has no top state. Comparing an empty
// optional with a state name gives false, so callers can compare without testing it first.
std::optional<game::GameStateName> GameView::TopState() const {
    const game::GameStatesManager* states = states_.Get();
    const game::GameState* top = states != nullptr ? states->TopState() : nullptr;
    return top != nullptr ? std::optional(top->Name()) : std::nullopt;
}

game::Button* GameView::ZoomButton() const {
    game::Button* button = zoomButton_.Get();
    return Pressable(button) ? button : nullptr;
}

game::Button* GameView::ResultButton() const {
    // The order is a priority: if the claim and next-level buttons can both be pressed, the claim
    // button is returned, and the next one only after the claim button stops being pressable.
    for (game::Button* button : {claimButton_.Get(), nextButton_.Get(), restartButton_.Get()}) {
        if (Pressable(button)) {
            return button;
        }
    }
    return nullptr;
}

bool GameView::TransitionShowing() const {
    const game::TransitionPanel* transition = transition_.Get();
    return transition != nullptr && transition->Object().ActiveInHierarchy();
}

bool GameView::Uncovered(const game::Button& button) const {
    const engine::UiSystem* ui = world_.Find<engine::UiSystem>();
    const auto* rect = button.Object().GetComponent<engine::RectTransform>();
    if (ui == nullptr || rect == nullptr) {
        // Without a UI system or a rectangle there is nothing to test against, so the button
        // counts as uncovered.
        return true;
    }
    // Only the centre point is tested. The hit may be a graphic below the button in the hierarchy,
    // such as a label, hence the parent test instead of comparing objects. Hitting nothing counts
    // as covered.
    const engine::Graphic* hit = ui->Raycast(rect->ScreenRect().Center());
    return hit != nullptr && hit->GetTransform().IsChildOf(button.GetTransform());
}

game::Button* GameView::ShopButton() const {
    game::Button* button = shopButton_.Get();
    return Pressable(button) && Uncovered(*button) ? button : nullptr;
}

// Walks from the open shop to its current tab, that tab's page and the page's button, stopping at
// the first null. It is looked up on each call because the current tab can change while the scene,
// and so what Refresh stored, stays the same.
game::Button* GameView::UnlockButton() const {
    const game::ShopController* shop = shop_.Get();
    const game::ShopTab* tab = shop != nullptr && shop->IsOpen() ? shop->CurrentTab() : nullptr;
    const game::ShopView* page = tab != nullptr ? tab->shopView.Get() : nullptr;
    game::Button* button = page != nullptr ? page->unlockRandomButton.Get() : nullptr;
    return Pressable(button) && Uncovered(*button) ? button : nullptr;
}

game::Button* GameView::ShopBackButton() const {
    const game::ShopController* shop = shop_.Get();
    game::Button* button = shop != nullptr && shop->IsOpen() ? shop->closeButton.Get() : nullptr;
    return Pressable(button) && Uncovered(*button) ? button : nullptr;
}

const game::SphereCastFinder* GameView::AimFinder() const {
    const game::ShootControllerSniper* shooter = shooter_.Get();
    return shooter != nullptr ? shooter->enemyFinder : nullptr;
}

bool GameView::AdvertShowing() const {
    const engine::AdNetwork* ads = world_.Find<engine::AdNetwork>();
    return ads != nullptr && ads->IsFullScreenAdShowing();
}

engine::SceneObject* GameView::AdvertClose() const {
    const engine::AdNetwork* ads = world_.Find<engine::AdNetwork>();
    const engine::AdPanel* panel = ads != nullptr ? ads->ShownPanel() : nullptr;
    engine::SceneObject* close = panel != nullptr ? panel->CloseControl() : nullptr;
    // The control can be active while the advert's countdown still runs, so both are tested. A
    // non-null control implies a non-null panel, which is why the panel is read without its own
    // test.
    return close != nullptr && close->ActiveInHierarchy() && panel->CountdownFinished() ? close : nullptr;
}

// The default of 1 is used both when the saver has no level stored and when there is no saver, so
// a caller cannot tell these from a real first level.
int GameView::StoredLevel() const {
    const game::DataSaver* saver = world_.Find<game::DataSaver>();
    return saver != nullptr ? saver->GetIntProperty(game::LevelsManager::LevelKey, 1) : 1;
}

int GameView::StoredWallet() const {
    const game::DataSaver* saver = world_.Find<game::DataSaver>();
    return saver != nullptr ? saver->GetIntPropertyEncrypted(WalletKey, 0) : 0;
}

game::GunData GameView::StoredGun() const {
    const game::DataSaver* saver = world_.Find<game::DataSaver>();
    return saver != nullptr ? saver->Get(game::GunData{}) : game::GunData{};
}

}  // namespace app
