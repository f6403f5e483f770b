// Plays the real gameplay scene from content, headless: menu → gameplay → victory → transition → menu,
// and menu → gameplay → defeat → restart, pressing the on-screen buttons through the pointer; and the one
// touch on the zoom button that starts play, raises the scope and fires when it lifts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/JsonLinesExporter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VectorSprite.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/common/GameResultEventChannel.h"
#include "game/common/GunData.h"
#include "game/common/Health.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/GameOverPanel.h"
#include "game/flow/GameOverState.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/IntValueHolder.h"
#include "game/flow/TransitionPanel.h"
#include "game/flow/VictoryPanel.h"
#include "game/flow/VictoryState.h"
#include "game/levels/IndicesList.h"
#include "game/levels/LevelCreator.h"
#include "game/levels/LevelsLoader.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LocationEnvironmentCustomizer.h"
#include "game/levels/TutorialDataHolder.h"
#include "game/levels/UnlockItemProgression.h"
#include "game/levels/UnlockItemProgressionData.h"
#include "game/services/MediationAdvertisingProvider.h"
#include "game/shooting/AimController.h"
#include "game/shooting/DeveloperPanel.h"
#include "game/shooting/GunConfigurator.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/ZoomController.h"
#include "game/ui/Button.h"
#include "game/ui/Panel.h"
#include "game/units/Player.h"
#include "support/Checked.h"
#include "tests/integration/GameplayFlowFixture.h"

namespace {

using testing_support::Checked;

using game::GameStateName;

// Adds to the fixture the panels, buttons and cameras that the tests below look at. Its
// LoadGameplay must run before any helper that uses them, since the pointers are null until then.
// Stored progress has to be written before that call, because the scene reads it while starting
// up.
class GameplaySceneTest : public testing_support::GameplayFlowFixture {
protected:
    GameplaySceneTest() : GameplayFlowFixture("longshot-gameplay-scene") {}

    // The scene loaded, its first frame run, and the pieces the tests look at found.
    void LoadGameplay() {
        // Hides the fixture's function of the same name and calls it by its qualified name. If the
        // scene did not load, this returns at once instead of searching for pieces in it.
        ASSERT_NO_FATAL_FAILURE(GameplayFlowFixture::LoadGameplay());
        menuPanel = Panel("Canvas/MenuPanel");
        gameplayPanel = Panel("Canvas/GameplayPanel");
        sharedGameplay = Panel("Canvas/SharedGameplay");
        caption = Component<engine::Text>("Canvas/SharedGameplay/LevelCaption");
        victoryPanel = Component<game::VictoryPanel>("Canvas/VictoryPanel");
        gameOverPanel = Component<game::GameOverPanel>("Canvas/GameOverPanel");
        zoomButton = Component<game::Button>("Canvas/SharedGameplay/ZoomButton");
        wallet = Component<game::IntValueHolder>("Wallet");
    }

    game::Panel* Panel(const char* path) { return Component<game::Panel>(path); }

    // Reads the camera object's own switch, without regard to its parents. Several cameras can be
    // live together; ShownView tells which of them wins.
    bool Live(const char* cameraPath) { return Checked(scene().Find(cameraPath)).ActiveSelf(); }
    // The view the rendering camera shows.
    engine::VirtualCamera* ShownView() {
        return Checked(Component<engine::CameraBrain>("MainCamera")).ActiveCamera();
    }
    engine::VirtualCamera* Rig(const char* path) { return Component<engine::VirtualCamera>(path); }
    // Looked up afresh on each call, because the current level changes after a win. The reference
    // belongs to that level and should not be kept across the change.
    const game::ShootingCameras& LevelCameras() {
        return Checked(Component<game::LevelsLoader>("Levels")->CurrentLevel()).shootingCameras;
    }

    // Stricter than the fixture's: a piece the scene lacks fails the test rather than reading as hidden.
    static bool Shown(const engine::Component* component) {
        // Only calls made in this class and its tests use this version. The fixture's own helpers
        // are not virtual in this respect and keep the lenient one.
        return Checked(component).Object().ActiveInHierarchy();
    }
    // A key that was never written reads as 1, so a result of 1 means "still on the first level"
    // whether or not anything was saved.
    int Stored(const char* key) { return Checked(world.Find<game::DataSaver>()).GetIntProperty(key, 1); }

    // Menu → the zoom button tapped → gameplay.
    void StartFromMenu() {
        // Checks first what the pointer would hit, so a panel lying over the button fails here
        // rather than as a state that never changes.
        ASSERT_EQ(ButtonAt(ZoomButtonCentre), zoomButton);
        Tap(ZoomButtonCentre);
        ASSERT_EQ(Top(), GameStateName::Gameplay);
    }

    // Menu → play → the result raised → its button pressed once any advert is gone → back in the menu.
    void PlayTo(bool win) {
        // Plays one whole round and leaves the scene ready for the next call. The result is raised
        // on the channel rather than earned, so a round does not depend on aiming or on how long
        // the enemies live.
        ASSERT_NO_FATAL_FAILURE(StartFromMenu());
        if (win) {
            ResultChannel().CallCompleted();
        } else {
            ResultChannel().CallLost();
        }
        game::Button* button = win ? victoryPanel->nextLevelButton.Get() : gameOverPanel->restartButton.Get();
        auto* claim = Component<game::Button>("Canvas/UnlockItemPanel/ClaimButton");
        // After a win either the next button or an idle claim button appears, and the wait ends at
        // whichever comes first. The last condition then tells them apart. For a defeat the `&&`
        // stops at `win`, so nothing is waited for here.
        if (win &&
            StepUntil(
                [&] { return Shown(button) || (Shown(claim) && claim->state == game::Button::State::Idle); },
                30.0) &&
            Shown(claim)) {
            Tap(MainButtonCentre);  // the third win unlocks a gun first
        }
        // An advert may cover the card after it has appeared, so the button must be shown, idle
        // and free of any full-screen advert in the same frame before it is tapped.
        ASSERT_TRUE(StepUntil(
            [&] {
                return Shown(button) && button->state == game::Button::State::Idle &&
                       !world.Get<engine::AdNetwork>().IsFullScreenAdShowing();
            },
            30.0));
        ASSERT_EQ(ButtonAt(MainButtonCentre), button);
        Tap(MainButtonCentre);
        if (win) {
            // A win leads through the lobby.
            ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::Lobby; }, 10.0));
            // The way from the lobby to the menu leads through assembling the gun; a defeat skips
            // the lobby and goes straight to the menu.
            ASSERT_TRUE(AssembleFirstParts());
        }
        // Waits for the curtain to go as well as for the menu state, because the state changes
        // while the screen is still covered and the next round starts with a tap.
        ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::Menu && !Shown(transition); }, 10.0));
    }

    game::Panel* menuPanel = nullptr;
    game::Panel* gameplayPanel = nullptr;
    game::Panel* sharedGameplay = nullptr;
    engine::Text* caption = nullptr;
    game::VictoryPanel* victoryPanel = nullptr;
    game::GameOverPanel* gameOverPanel = nullptr;
    game::Button* zoomButton = nullptr;
    game::IntValueHolder* wallet = nullptr;
};

// Follows one win from the menu through play, the unlock meter, the victory card and the lobby to
// the next level's menu, checking at every stop which panels and cameras are on.
TEST_F(GameplaySceneTest, WinningMovesOnToTheNextLevel) {
    LoadGameplay();
    Step();
    ASSERT_EQ(Top(), GameStateName::Menu);
    EXPECT_TRUE(Shown(menuPanel) && Shown(sharedGameplay) && Shown(zoomButton));
    EXPECT_FALSE(Shown(gameplayPanel) || Shown(victoryPanel) || Shown(gameOverPanel) || Shown(transition));
    EXPECT_EQ(caption->text, "LEVEL 1");
    EXPECT_TRUE(scene().Find("Canvas/MenuPanel/LobbyButton")->ActiveInHierarchy()) << "the gun button";
    EXPECT_TRUE(Live("Cameras/MenuCamera"));
    EXPECT_FALSE(Live("Cameras/GameCamera") || Live("Cameras/FinishCamera"));
    // Compares the view actually rendered, since the level's cameras may be active at the same
    // time as the menu's.
    EXPECT_EQ(ShownView(), Rig("Cameras/MenuCamera")) << "the menu view wins over the level's cameras";
    EXPECT_NE(container->TryResolve<game::LevelCreator>(), nullptr)
        << "the level installer makes the creator";
    EXPECT_EQ(container->TryResolve<game::LocationEnvironmentCustomizer>(),
              Component<game::LocationEnvironmentCustomizer>("Levels"));

    StartFromMenu();
    EXPECT_TRUE(Shown(gameplayPanel) && Shown(sharedGameplay));
    EXPECT_FALSE(Shown(menuPanel));
    EXPECT_TRUE(Live("Cameras/GameCamera"));
    EXPECT_FALSE(Live("Cameras/MenuCamera"));
    EXPECT_EQ(ShownView(), LevelCameras().defaultCamera.Get())
        << "play is seen from the level's firing position";

    // Three enemies and a boss killed at the scene's rewards, then the level is complete.
    auto* reward = Component<game::AddRewardForEnemy>("Wallet");
    // The rewards are added by hand because the result is raised without killing anyone. Together
    // the four kills must come to the 35 coins checked on the card and in the wallet below.
    for (auto kill : {game::KilledUnitKind::SingleEnemy, game::KilledUnitKind::SingleEnemy,
                      game::KilledUnitKind::SingleEnemy, game::KilledUnitKind::Boss}) {
        reward->AddReward(kill);
    }
    ResultChannel().CallCompleted();
    ASSERT_EQ(Top(), GameStateName::Victory);
    EXPECT_FALSE(Shown(gameplayPanel) || Shown(sharedGameplay));

    // First the meter towards the next gun body: one win of three, no claim, then the victory card.
    auto* unlockPanel = Panel("Canvas/UnlockItemPanel");
    auto* percent = Component<engine::Text>("Canvas/UnlockItemPanel/Card/Percent");
    ASSERT_TRUE(StepUntil([&] { return Shown(unlockPanel); }, 10.0));
    EXPECT_FALSE(Shown(victoryPanel));
    // One win of three is 33.3 percent, shown without the fraction. The test waits for the text
    // rather than reading it once, as the figure need not be there when the panel first appears.
    ASSERT_TRUE(StepUntil([&] { return percent->text == "33%"; }, 5.0));
    EXPECT_FALSE(scene().Find("Canvas/UnlockItemPanel/ClaimButton")->ActiveInHierarchy());

    ASSERT_TRUE(StepUntil([&] { return Shown(victoryPanel); }, 10.0));
    EXPECT_FALSE(Shown(unlockPanel));
    EXPECT_EQ(victoryPanel->coinsRewardText->text, "+35");
    EXPECT_EQ(victoryPanel->levelText->text, "LEVEL 1");
    // The stored level has already moved to 2 while the card still names level 1, the one just
    // won. Progress is thus kept even if the player never presses the button.
    EXPECT_EQ(Stored("LevelKey"), 2);
    EXPECT_EQ(wallet->Value(), 35);
    // The button comes later than the card, so a tap made as soon as the card shows would miss it.
    EXPECT_FALSE(Shown(victoryPanel->nextLevelButton.Get()));
    ASSERT_TRUE(StepUntil(
        [&] {
            return victoryPanel->nextLevelButton->state == game::Button::State::Idle &&
                   Shown(victoryPanel->nextLevelButton.Get());
        },
        5.0));
    ASSERT_EQ(ButtonAt(MainButtonCentre), victoryPanel->nextLevelButton.Get());

    Tap(MainButtonCentre);
    EXPECT_TRUE(Shown(transition));
    EXPECT_EQ(Top(), GameStateName::Victory);  // the change waits for the blackout
    ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::Lobby; }, 5.0));
    // The change runs at the blackout: the curtain covers the whole screen then.
    EXPECT_TRUE(Shown(transition));
    // A vertical scale of 1 is the curtain at full height. Checking it in the very frame the state
    // changes proves that the swap of panels is hidden from the player.
    EXPECT_FLOAT_EQ(transition->Object().GetTransform().LocalScale().y, 1.0f);
    EXPECT_FALSE(Shown(victoryPanel) || Shown(menuPanel));
    ASSERT_TRUE(AssembleFirstParts());
    ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::Menu; }, 5.0));
    EXPECT_TRUE(Shown(menuPanel));
    EXPECT_FALSE(Shown(victoryPanel));
    EXPECT_EQ(caption->text, "LEVEL 2");
    EXPECT_EQ(Component<engine::Text>("Canvas/SharedGameplay/Coins/Amount")->text, "35");
    // The menu state is reached under the curtain; the pointer check below makes sense only once
    // the curtain is gone.
    ASSERT_TRUE(StepUntil([&] { return !Shown(transition); }, 5.0));
    EXPECT_EQ(ButtonAt(ZoomButtonCentre), zoomButton);
    EXPECT_EQ(ShownView(), Rig("Cameras/MenuCamera"));
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Coins earned in a level are banked only when it is won. One kill is rewarded here and the level
// then lost, so both the wallet and the stored level must be as they were at the start.
TEST_F(GameplaySceneTest, LosingRestartsTheSameLevelWithoutTheCoins) {
    LoadGameplay();
    Step();
    StartFromMenu();
    Component<game::AddRewardForEnemy>("Wallet")->AddReward(game::KilledUnitKind::SingleEnemy);
    ResultChannel().CallLost();
    ASSERT_EQ(Top(), GameStateName::GameOver);

    ASSERT_TRUE(StepUntil(
        [&] {
            return Shown(gameOverPanel->restartButton.Get()) &&
                   Checked(gameOverPanel->restartButton.Get()).state == game::Button::State::Idle;
        },
        10.0));
    EXPECT_EQ(gameOverPanel->levelText->text, "LEVEL 1");
    ASSERT_EQ(ButtonAt(MainButtonCentre), gameOverPanel->restartButton.Get());

    Tap(MainButtonCentre);
    // No lobby on this path: the restart button leads from the defeat card straight back to the
    // menu.
    ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::Menu; }, 5.0));
    ASSERT_TRUE(StepUntil([&] { return !Shown(transition); }, 5.0));
    EXPECT_FALSE(Shown(gameOverPanel));
    EXPECT_TRUE(Shown(menuPanel));
    EXPECT_EQ(caption->text, "LEVEL 1");
    EXPECT_EQ(Stored("LevelKey"), 1);
    EXPECT_EQ(wallet->Value(), 0);

    // The same level plays again.
    StartFromMenu();
    // Proves that the states were reset properly by the restart, since a second start must open
    // the gameplay panel just as the first did.
    EXPECT_TRUE(Shown(gameplayPanel));
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(GameplaySceneTest, TheThirdWinUnlocksTheNextGunAndWaitsForTheClaim) {
    // Two wins already counted towards the second gun body.
    world.Find<game::DataSaver>()->SaveEncrypted(game::UnlockItemProgressionData{1, 2});
    // The progress above has to be in the store before the scene loads. Its two numbers are the
    // items unlocked and the wins towards the next: 1 and 2. The win below makes three of three,
    // hence 100%.
    LoadGameplay();
    Step();
    StartFromMenu();
    ResultChannel().CallCompleted();
    ASSERT_EQ(Top(), GameStateName::Victory);

    auto* percent = Component<engine::Text>("Canvas/UnlockItemPanel/Card/Percent");
    auto* claim = Component<game::Button>("Canvas/UnlockItemPanel/ClaimButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(claim) && claim->state == game::Button::State::Idle; }, 10.0));
    EXPECT_EQ(percent->text, "100%");
    EXPECT_FALSE(Shown(victoryPanel)) << "the sequence waits for the claim";
    // Ownership is read while the claim button is still waiting. The gun is saved when it is
    // unlocked, not when it is claimed, so leaving at this point does not lose it.
    auto* saver = world.Find<game::DataSaver>();
    const auto owned = saver->Get<game::IndicesList>("UnlockedGuns");
    ASSERT_TRUE(owned.has_value());
    EXPECT_EQ(owned->_indices, (std::vector<int>{0, 1}));

    // The claim button lies at the same point as the victory card's button, so the hit is checked
    // to be sure which of the two the tap presses.
    ASSERT_EQ(ButtonAt(MainButtonCentre), claim);
    Tap(MainButtonCentre);
    ASSERT_TRUE(StepUntil([&] { return Shown(victoryPanel); }, 10.0));
    EXPECT_FALSE(Shown(Panel("Canvas/UnlockItemPanel")));
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// The installers hand the world's stored progress to everything that keeps some: each reads what an
// earlier session left and writes back into the same store.
TEST_F(GameplaySceneTest, EveryComponentKeepingProgressWorksOnTheWorldsStore) {
    game::DataSaver* saver = world.Find<game::DataSaver>();
    // Each value is written in the form its component reads: coins encrypted, level and game count
    // plain, the tutorial flag as a native integer. A value stored in another form would not be a
    // fair test of the component.
    saver->SavePropertyEncrypted("CoinsKey", 120);
    saver->SaveProperty(game::LevelsManager::LevelKey, 3);
    saver->SaveProperty(game::LevelsManager::TotalGamesCountKey, 7);
    saver->SaveEncrypted(game::UnlockItemProgressionData{2, 1});
    saver->Save(game::GunData{1, 1, 1});
    saver->SetNativeInt(game::TutorialDataHolder::CompleteShopPurchaseTutorialKey, 1);
    LoadGameplay();
    Step();
    ASSERT_EQ(Top(), GameStateName::Menu);
    // The container must hand out the very object the world holds. A second saver could return the
    // same values here and still write somewhere else.
    EXPECT_EQ(container->TryResolve<game::DataSaver>(), saver);

    auto* levels = Component<game::LevelsManager>("Levels");
    auto* meter = Component<game::UnlockItemProgression>("UnlockItem");
    auto* tutorial = Component<game::TutorialDataHolder>("Wallet");
    EXPECT_EQ(wallet->Value(), 120);
    EXPECT_EQ(levels->Level(), 3);
    EXPECT_EQ(caption->text, "LEVEL 3");
    EXPECT_EQ(levels->TotalGamesPlayed(), 7);
    // The meter's two readings match the order of the stored pair {2, 1}: items unlocked first,
    // then steps made towards the next one.
    EXPECT_EQ(meter->ItemsUnlocked(), 2);
    EXPECT_EQ(meter->Step(), 1);
    EXPECT_EQ(Component<game::GunConfigurator>("ShootingRig")->LoadedGunData(), (game::GunData{1, 1, 1}))
        << "the menu equips the stored gun";
    EXPECT_FALSE(tutorial->CanShowBuyNewItemTutorialHand(2)) << "the purchase tutorial was completed";

    // Neither change is followed by a save call or a frame, so the components must write through
    // at once: 120 + 5 coins gives 125, and 7 + 1 games gives 8.
    wallet->Add(5);
    levels->IncrementTotalGamesPlayed();
    EXPECT_EQ(saver->GetIntPropertyEncrypted("CoinsKey", 0), 125);
    EXPECT_EQ(saver->GetIntProperty(game::LevelsManager::TotalGamesCountKey, 0), 8);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(GameplaySceneTest, TheAimTuningPanelWaitsForTheDeveloperWindowsAndTunesTheRigsAimAndScope) {
    LoadGameplay();
    Step();
    // The panel's object is inactive at this point, and the search still has to find it.
    auto* panel = scene().FindComponent<game::DeveloperPanel>(true);
    ASSERT_NE(panel, nullptr) << "the developer windows find the panel in the scene";
    EXPECT_FALSE(Shown(panel)) << "off until the developer windows are shown";
    auto* aim = Component<game::AimController>("ShootingRig");
    auto* zoom = Component<game::ZoomController>("ShootingRig");
    EXPECT_EQ(panel->aimController.Get(), aim);
    EXPECT_EQ(panel->zoomController.Get(), zoom);

    // What the developer windows do when they open.
    panel->Object().SetActive(true);
    // No frame is stepped after SetActive, so the fields must be filled in during the activation
    // itself. Both sides go through FormatNumber, which keeps the comparison free of rounding
    // differences.
    EXPECT_EQ(panel->sensitivityInputField, game::DeveloperPanel::FormatNumber(aim->DefaultSensitivity()));
    EXPECT_EQ(panel->zoomSensitivityField, game::DeveloperPanel::FormatNumber(aim->ZoomSensitivity()));
    // Values arrive as text, as they would from an input field, and must take effect immediately.
    panel->SensitivityValueChanged("0.4");
    panel->ZoomSensitivityValueChanged("0.05");
    panel->ZoomValueChanged("12");
    EXPECT_FLOAT_EQ(aim->DefaultSensitivity(), 0.4f);
    EXPECT_FLOAT_EQ(aim->ZoomSensitivity(), 0.05f);
    ASSERT_NE(LevelCameras().zoomCamera.Get(), nullptr);
    // The scope's zoom is the field of view of the current level's zoom camera, so tuning it
    // changes the level's camera and not a setting on the rig.
    EXPECT_FLOAT_EQ(LevelCameras().zoomCamera->lens.fieldOfView, 12.0f);
    // The message after `<<` is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

// One press does two jobs in the same frame: it starts play and raises the scope. The lift must
// then fire, although play was not yet running when the finger went down.
TEST_F(GameplaySceneTest, OneTouchOnTheZoomButtonStartsPlayRaisesTheScopeAndFiresOnTheLift) {
    LoadGameplay();
    Step();
    auto* zoom = Component<game::ZoomController>("ShootingRig");
    auto* shooter = Component<game::ShootControllerSniper>("ShootingRig");
    engine::SceneObject* scope = scene().Find("Canvas/ScopeOverlay");
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(shooter->CurrentGun(), nullptr) << "the menu equips the assembled gun";
    EXPECT_TRUE(Checked(shooter->CurrentGun()).Object().ActiveInHierarchy());
    ASSERT_NE(LevelCameras().zoomCamera.Get(), nullptr);
    ASSERT_EQ(ButtonAt(ZoomButtonCentre), zoomButton);

    auto& events = world.Get<engine::Input>().Events();
    events.PushTouchDown(0, ZoomButtonCentre);
    Step();
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    EXPECT_TRUE(zoom->IsZoomed());
    EXPECT_TRUE(shooter->IsActive()) << "play began with the finger down, so its lift may fire";
    EXPECT_TRUE(scope->ActiveInHierarchy());
    EXPECT_FALSE(Shown(zoomButton)) << "the zoom button hides while the scope is up";
    // The rendering view is checked one frame after the scope goes up, which gives the camera
    // brain time to follow the switch. The same extra frame is stepped after the shot.
    Step();
    EXPECT_EQ(ShownView(), LevelCameras().zoomCamera.Get());

    events.PushTouchUp(0, ZoomButtonCentre);
    Step();
    EXPECT_FALSE(zoom->IsZoomed());
    // The cool-down clock is the evidence of the shot: it is above zero only once a shot has
    // started it.
    EXPECT_GT(shooter->ElapsedTime(), 0.0f) << "the lift fired: the cool-down runs";
    EXPECT_FALSE(scope->ActiveInHierarchy());
    EXPECT_TRUE(Shown(zoomButton));
    Step();
    EXPECT_EQ(ShownView(), LevelCameras().defaultCamera.Get());

    // In play the same button only raises the scope; play is not started again.
    events.PushTouchDown(0, ZoomButtonCentre);
    // Now that the game is already in play, the press must leave the state alone and only raise
    // the scope.
    Step();
    EXPECT_EQ(Top(), GameStateName::Gameplay);
    EXPECT_TRUE(zoom->IsZoomed());
    events.PushTouchUp(0, ZoomButtonCentre);
    Step();
    EXPECT_FALSE(zoom->IsZoomed());
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// A hit on the player flashes the screen's edges red (not dark), and once health is down to its last third
// the HUD's health bar beats until health is back.
TEST_F(GameplaySceneTest, APlayerHitFlashesRedAndLowHealthMakesTheBarBeat) {
    LoadGameplay();
    Step();
    StartFromMenu();
    auto* player = scene().FindComponent<game::Player>();
    auto* volume = Component<engine::PostProcessVolume>("Environment");
    engine::SceneObject* bar = scene().Find("Canvas/GameplayPanel/PlayerHealth");
    ASSERT_TRUE(player != nullptr && volume != nullptr && bar != nullptr);
    // The beat is driven by the bar's animator through a flag, so the test checks both the flag
    // and the scale it results in.
    auto* pulse = bar->GetComponent<engine::Animator>();
    ASSERT_NE(pulse, nullptr) << "the bar has something to beat with";
    const int pulsing = engine::Animator::StringToHash("IsPulsing");
    // More health than the first level's two villagers give, for a step above the threshold.
    player->SetHealth(6);
    game::Health& health = Checked(player->GetHealth());

    // With six points as the full bar, one hit leaves 5/6, about 0.83, well above the threshold.
    // The flash can therefore be checked before any beating starts.
    player->TakeDamage(1.0f);
    float strongest = 0.0f;
    // The flash rises and fades, so a single frame could miss it; the peak over 30 frames is kept
    // instead.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        strongest = std::max(strongest, volume->vignetteIntensity);
    }
    EXPECT_GT(strongest, 0.3f) << "the flash shows";
    const engine::Color edge = volume->vignetteColor;
    EXPECT_GT(edge.r, 0.6f);
    // Green and blue are measured against red rather than against fixed limits. For a red of 0.8,
    // each must stay below 0.2, so a grey or dark edge fails at any brightness.
    EXPECT_LT(edge.g, 0.25f * edge.r);
    EXPECT_LT(edge.b, 0.25f * edge.r) << "red, as the warning is called";

    // Above the threshold the bar stands still.
    ASSERT_GT(health.Percent(), 0.34f);
    EXPECT_FALSE(pulse->GetBool(pulsing));
    EXPECT_EQ(bar->GetTransform().LocalScale(), glm::vec3(1.0f));

    // At one point a hit the share goes 5/6, 4/6, 3/6, 2/6 and stops at 0.33. The limit is 0.34
    // rather than an exact third so that rounding cannot cost one more hit.
    while (health.Percent() > 0.34f) {
        player->TakeDamage(1.0f);
    }
    // The loop must end in the last third with the player alive, as a dead player would bring on
    // the defeat instead of a beating bar.
    ASSERT_TRUE(health.IsAlive());
    EXPECT_TRUE(pulse->GetBool(pulsing));
    // The starting values make a bar that stands still fail: `widest` would remain 1.0 and miss
    // the 1.05 asked for. `narrowest` starts above the expected sizes so that the first frame
    // replaces it.
    float widest = 1.0f;
    float narrowest = 2.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        widest = std::max(widest, bar->GetTransform().LocalScale().x);
        narrowest = std::min(narrowest, bar->GetTransform().LocalScale().x);
    }
    EXPECT_GT(widest, 1.05f) << "it swells";
    EXPECT_LT(narrowest, widest - 0.05f) << "and settles, beat after beat";

    // Health back to full (the next level): the beating stops.
    player->SetHealth(health.MaxValue());
    // The flag may drop at once, but the scale needs some frames to get back to exactly 1.
    Step(10);
    EXPECT_FALSE(pulse->GetBool(pulsing));
    EXPECT_FLOAT_EQ(bar->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// The first levels are free of adverts, whatever their result; after them an advert follows a result, but
// never sooner than the scene's delay after the last one.
TEST_F(GameplaySceneTest, AdvertsWaitForTheFirstLevelsAndKeepTheirDistance) {
    // Set before the scene loads, so that a simulated failure cannot be the reason why an advert
    // is missing from the count.
    world.Get<engine::AdNetwork>().Config().failRate = 0.0f;
    LoadGameplay();
    int shown = 0;
    // The handler writes to `shown` by reference. `shown` is declared before the connection, so it
    // outlives it.
    auto counter = world.Get<engine::AdNetwork>().InterstitialDisplayed().Connect(
        [&](const engine::AdInfo&) { ++shown; });
    auto* ads = Component<game::MediationAdvertisingProvider>("Services");
    // The last two rounds expect no further advert, which holds only while the delay is longer
    // than the time they take to play.
    ASSERT_GE(ads->interstitialShowDelay, 30.0f) << "a player would not sit through adverts closer together";
    Step();

    // `level` is the level the round is played on, and `advertsAfter` is the total since the start
    // of the test, not the adverts of that round.
    struct Round {
        bool win;
        int level;
        int advertsAfter;
    };
    // Wins move the level on and defeats repeat it: win 1, lose 2, win 2, lose 3, lose 3, win 3.
    // The total goes from 0 to 1 in the fourth round and stays there. The last round is also the
    // third win, so PlayTo meets the claim button in it.
    const Round rounds[] = {
        {true, 1, 0},                  // the very first win
        {false, 2, 0},                 // a defeat in an early level
        {true, 2, 0},  {false, 3, 1},  // past the first levels: an advert
        {false, 3, 1},                 // straight after it: held back by the delay
        {true, 3, 1},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(testing::Message() << "level " << round.level << (round.win ? " won" : " lost"));
        // Confirms that the scene is on the level the table assumes, so a wrong count is not
        // blamed on adverts when the level order has slipped.
        ASSERT_EQ(caption->text, "LEVEL " + std::to_string(round.level));
        // PlayTo uses ASSERTs, which leave only that function. Without the wrapper the loop would
        // go on from a half-finished round.
        ASSERT_NO_FATAL_FAILURE(PlayTo(round.win));
        EXPECT_EQ(shown, round.advertsAfter);
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// The scene torn down under a level in play, as when another scene replaces it, reports the level as
// left; torn down from the menu it reports nothing.
TEST_F(GameplaySceneTest, TearingTheSceneDownMidLevelReportsTheLevelAsLeft) {
    LoadGameplay();
    Step();
    ASSERT_NO_FATAL_FAILURE(StartFromMenu());
    Step();
    // The list is empty before the scene is replaced, so the single entry found afterwards must
    // come from the teardown.
    ASSERT_TRUE(ExportedFinishResults().empty());
    world.ReplaceActiveScene("Next");
    // The file is read without stepping another frame, so the report has to be written out while
    // the scene is being replaced.
    EXPECT_EQ(ExportedFinishResults(), std::vector<std::string>{"Leave"});
}

TEST_F(GameplaySceneTest, TearingTheSceneDownInTheMenuReportsNoFinish) {
    LoadGameplay();
    Step();
    ASSERT_EQ(Top(), GameStateName::Menu);
    // No level was started, so there is nothing to leave. This guards against a teardown that
    // reports a finish whatever the state.
    world.ReplaceActiveScene("Next");
    EXPECT_EQ(ExportedFinishResults(), std::vector<std::string>{});
}

// Whether an opaque image under `root` darkens the screen point `p`: plain and rectangle images over their
// rectangle, rings over their band.
bool Darkened(engine::SceneObject& root, glm::vec2 p, const engine::ContentDatabase& content) {
    std::vector<engine::Image*> images;
    root.GetComponentsInChildren<engine::Image>(images);
    for (engine::Image* image : images) {
        // Hidden images and those below 0.9 alpha are passed over, since the world would still
        // show through them.
        if (!image->Object().ActiveInHierarchy() || image->color.a < 0.9f) {
            continue;
        }
        const engine::UiRect rect = image->Object().GetComponent<engine::RectTransform>()->ScreenRect();
        // An image with no sprite name is drawn as a plain rectangle, so a null sprite is handled
        // below together with the rectangle shape.
        const auto* sprite =
            image->sprite.empty() ? nullptr : content.Get<engine::VectorSprite>(image->sprite);
        if (sprite != nullptr && sprite->vector.shape == engine::SpriteShape::Ring) {
            // Thickness is given in the sprite's own units and has to be scaled to the screen. A
            // sprite 100 wide with thickness 10, drawn 300 wide, has scale 3, an outer radius of
            // 150 and an inner one of 120; points 120 to 150 from the centre are dark.
            const float scale = rect.Width() / static_cast<float>(sprite->vector.size.x);
            const float outer = rect.Width() * 0.5f;
            const float inner = outer - sprite->vector.thickness * scale;
            const float distance = glm::length(p - rect.Center());
            if (distance >= inner && distance <= outer) {
                return true;
            }
        } else if ((sprite == nullptr || sprite->vector.shape == engine::SpriteShape::Rect) &&
                   rect.Contains(p)) {
            return true;
        }
    }
    return false;
}

// Raised from the menu, the scope shows the magnified view at once, and on every screen shape all that
// lies outside its circle is dark while its middle is clear.
TEST_F(GameplaySceneTest, TheScopeDarkensTheWholeScreenOutsideItsCircleFromItsFirstFrame) {
    LoadGameplay();
    Step();
    events().PushTouchDown(0, ZoomButtonCentre);
    Step();
    engine::SceneObject* scope = scene().Find("Canvas/ScopeOverlay");
    ASSERT_TRUE(scope->ActiveInHierarchy());
    EXPECT_EQ(ShownView(), LevelCameras().zoomCamera.Get());
    // Together with the field of view below, this shows a straight cut: a blend would still be
    // partway between the menu's lens and the scope's.
    EXPECT_FALSE(Component<engine::CameraBrain>("MainCamera")->IsBlending()) << "no blend from the menu view";
    EXPECT_FLOAT_EQ(engine::Camera::Main(world)->fieldOfView, LevelCameras().zoomCamera->lens.fieldOfView);

    auto* picture = Component<engine::RectTransform>("Canvas/ScopeOverlay/Picture");
    // Tall, nearly square and wide screens, since each leaves its uncovered area on different
    // sides of the circle.
    for (const glm::ivec2 size : {glm::ivec2(1080, 1920), glm::ivec2(1280, 1024), glm::ivec2(2400, 1080),
                                  glm::ivec2(768, 1024), glm::ivec2(1170, 2532)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        world.Get<engine::Screen>().SetSize(size);
        // Layout is run by hand after the resize because no frame is stepped here; without it the
        // rectangles would still belong to the previous size.
        world.Get<engine::UiSystem>().Layout();
        const engine::UiRect circle = picture->ScreenRect();
        const float radius = circle.Width() * 0.5f;
        int open = 0;
        int blocked = 0;
        // A grid of 49 by 49 points that includes the borders. On a width of 1080 the columns are
        // 22.5 pixels apart, from 0 to 1080.
        for (int i = 0; i <= 48; ++i) {
            for (int j = 0; j <= 48; ++j) {
                const glm::vec2 p(size.x * i / 48.0f, size.y * j / 48.0f);
                const float distance = glm::length(p - circle.Center());
                // The edge of the circle is left unjudged to allow for its rim. With a radius of
                // 500, points beyond 501 must be dark and points within 400 must be clear, while
                // those between may be either.
                if (distance > radius + 1.0f && !Darkened(*scope, p, *content)) {
                    ++open;
                } else if (distance < radius * 0.8f && Darkened(*scope, p, *content)) {
                    ++blocked;
                }
            }
        }
        EXPECT_EQ(open, 0) << "points outside the circle that show the world";
        EXPECT_EQ(blocked, 0) << "points of the scope's view that are darkened";
        // Without this, a circle shrunk to almost nothing would pass both counts. On 1280x1024 the
        // radius must be more than 256.
        EXPECT_GT(radius, 0.25f * std::min(size.x, size.y)) << "the circle keeps a useful size";
    }
}

}  // namespace
