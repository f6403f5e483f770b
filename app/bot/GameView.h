#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "game/common/GunData.h"
#include "game/flow/GameStateName.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/TransitionPanel.h"
#include "game/levels/GameResult.h"
#include "game/levels/LevelsManager.h"
#include "game/lobby/GunPartMover.h"
#include "game/lobby/GunPartsLoader.h"
#include "game/lobby/Lobby.h"
#include "game/lobby/LobbyPanel.h"
#include "game/lobby/ShopController.h"
#include "game/shooting/FinalBulletController.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/ZoomController.h"
#include "game/ui/Button.h"
#include "game/ui/TutorialHand.h"
#include "game/units/EnemiesManager.h"

namespace engine {
class Scene;
class SceneObject;
class World;
}  // namespace engine

namespace app {

// The parts of the running game that the bot and the play recorder read: found in the active scene and
// kept until another scene takes over, so a frame's look costs no search.
class GameView {
public:
    explicit GameView(engine::World& world) : world_(world) {}

    // Once a frame, before anything is read.
    void Refresh();

    engine::World& World() const { return world_; }
    std::optional<game::GameStateName> TopState() const;
    game::LevelsManager* Levels() const { return levels_.Get(); }
    game::ShootControllerSniper* Shooter() const { return shooter_.Get(); }
    game::ZoomController* Zoom() const { return zoom_.Get(); }
    game::EnemiesManager* Enemies() const { return enemies_.Get(); }
    game::GameResult* Result() const { return result_.Get(); }
    game::FinalBulletController* FinalBullet() const { return finalBullet_.Get(); }
    game::Lobby* Lobby() const { return lobby_.Get(); }
    game::GunPartMover* PartMover() const { return partMover_.Get(); }
    game::GunPartsLoader* PartsLoader() const { return partsLoader_.Get(); }
    game::ShopController* Shop() const { return shop_.Get(); }
    game::TutorialHand* Hand() const { return hand_.Get(); }
    // What the crosshair's ray meets, as the gun judges it; null without a gun.
    const game::SphereCastFinder* AimFinder() const;

    // The button that starts play from the menu and raises the scope during play, when it can be pressed.
    game::Button* ZoomButton() const;
    // The claim, next-level or restart button once it is up and can be pressed; null otherwise.
    game::Button* ResultButton() const;
    // The close control of a full-screen advert once it can be pressed; null otherwise.
    engine::SceneObject* AdvertClose() const;
    // The lobby's shop button, the shop's unlock button and its back button, each when it can be pressed.
    game::Button* ShopButton() const;
    game::Button* UnlockButton() const;
    game::Button* ShopBackButton() const;
    bool AdvertShowing() const;
    // The full-screen transition is on screen: a tap that changes screens has taken.
    bool TransitionShowing() const;

    // Progress as stored: the level counter and the wallet.
    int StoredLevel() const;
    int StoredWallet() const;
    // The gun as the lobby last saved it (all zeros before the first visit).
    game::GunData StoredGun() const;

private:
    // Nothing drawn over the button's middle takes the finger (the transition, a panel over it).
    bool Uncovered(const game::Button& button) const;

    engine::World& world_;
    const engine::Scene* scene_ = nullptr;
    engine::Ref<game::GameStatesManager> states_;
    engine::Ref<game::LevelsManager> levels_;
    engine::Ref<game::ShootControllerSniper> shooter_;
    engine::Ref<game::ZoomController> zoom_;
    engine::Ref<game::EnemiesManager> enemies_;
    engine::Ref<game::GameResult> result_;
    engine::Ref<game::FinalBulletController> finalBullet_;
    engine::Ref<game::Lobby> lobby_;
    engine::Ref<game::GunPartMover> partMover_;
    engine::Ref<game::GunPartsLoader> partsLoader_;
    engine::Ref<game::ShopController> shop_;
    engine::Ref<game::TutorialHand> hand_;
    engine::Ref<game::TransitionPanel> transition_;
    engine::Ref<game::Button> shopButton_;
    engine::Ref<game::Button> zoomButton_;
    engine::Ref<game::Button> claimButton_;
    engine::Ref<game::Button> nextButton_;
    engine::Ref<game::Button> restartButton_;
};

// A button the finger can press now: on screen, interactable, not coming or going. (A press that
// ended while it was hidden leaves it pressed; it takes a new press all the same.)
bool Pressable(const game::Button* button);

}  // namespace app
