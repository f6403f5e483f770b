// Plays the real gameplay scene from content, headless: menu → gameplay → victory → transition → menu,
// and menu → gameplay → defeat → restart, pressing the on-screen buttons through the pointer; and the one
// touch on the zoom button that starts play, raises the scope and fires when it lifts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/common/GameResultEventChannel.h"
#include "game/common/GunData.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/GameOverPanel.h"
#include "game/flow/GameOverState.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/IntValueHolder.h"
#include "game/flow/TransitionPanel.h"
#include "game/flow/TutorialDataHolder.h"
#include "game/flow/VictoryPanel.h"
#include "game/flow/VictoryState.h"
#include "game/levels/IndicesList.h"
#include "game/levels/LevelCreator.h"
#include "game/levels/LevelsLoader.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LocationEnvironmentCustomizer.h"
#include "game/levels/UnlockItemProgression.h"
#include "game/levels/UnlockItemProgressionData.h"
#include "game/shooting/AimController.h"
#include "game/shooting/DeveloperPanel.h"
#include "game/shooting/GunConfigurator.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/ZoomController.h"
#include "game/ui/Button.h"
#include "game/ui/Panel.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using game::GameStateName;

class GameplaySceneTest : public testing_support::RealContentFixture {
protected:
    // Where the scene's big buttons sit on the reference screen (1080×1920, origin bottom-left): the result
    // panels' buttons, and the zoom button that starts play from the menu and raises the scope in play.
    static constexpr glm::vec2 MainButtonCentre{540.0f, 420.0f};
    static constexpr glm::vec2 ZoomButtonCentre{540.0f, 330.0f};

    GameplaySceneTest() : RealContentFixture("longshot-gameplay-scene") {}

    void LoadGameplay() {
        ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
        manager = scene().FindComponent<game::GameStatesManager>();
        ASSERT_NE(manager, nullptr);
        menuPanel = Panel("Canvas/MenuPanel");
        gameplayPanel = Panel("Canvas/GameplayPanel");
        sharedGameplay = Panel("Canvas/SharedGameplay");
        caption = Component<engine::Text>("Canvas/SharedGameplay/LevelCaption");
        victoryPanel = Component<game::VictoryPanel>("Canvas/VictoryPanel");
        gameOverPanel = Component<game::GameOverPanel>("Canvas/GameOverPanel");
        transition = Component<game::TransitionPanel>("Canvas/Transition");
        zoomButton = Component<game::Button>("Canvas/SharedGameplay/ZoomButton");
        wallet = Component<game::IntValueHolder>("Wallet");
    }

    template <class T>
    T* Component(const char* path) {
        engine::SceneObject* object = scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    game::Panel* Panel(const char* path) { return Component<game::Panel>(path); }

    // A tap through the input queue, as a finger would do it.
    void Tap(glm::vec2 position) {
        auto& events = world.Get<engine::Input>().Events();
        events.PushTouchDown(0, position);
        Step();
        events.PushTouchUp(0, position);
        Step();
    }
    // The button the pointer would hit at `position`, or null.
    game::Button* ButtonAt(glm::vec2 position) {
        world.Get<engine::UiSystem>().Layout();
        engine::Graphic* hit = world.Get<engine::UiSystem>().Raycast(position);
        for (engine::Transform* at = hit != nullptr ? &hit->Object().GetTransform() : nullptr; at != nullptr;
             at = at->Parent()) {
            if (auto* button = at->Object().GetComponent<game::Button>()) {
                return button;
            }
        }
        return nullptr;
    }

    // Errors and warnings the scene logged: a broken reference or an unknown state shows up here.
    std::vector<std::string> Complaints() {
        std::vector<std::string> found;
        for (const auto& record : world.GetLog().Captured()) {
            if (record.level >= engine::LogLevel::Warning) {
                found.push_back(record.text);
            }
        }
        return found;
    }
    bool Live(const char* cameraPath) { return scene().Find(cameraPath)->ActiveSelf(); }
    // The view the rendering camera shows.
    engine::VirtualCamera* ShownView() {
        return Component<engine::CameraBrain>("MainCamera")->ActiveCamera();
    }
    engine::VirtualCamera* Rig(const char* path) { return Component<engine::VirtualCamera>(path); }
    const game::ShootingCameras& LevelCameras() {
        return Component<game::LevelsLoader>("Levels")->CurrentLevel()->shootingCameras;
    }

    GameStateName Top() const { return manager->TopState()->Name(); }
    static bool Shown(const engine::Component* component) { return component->Object().ActiveInHierarchy(); }
    int Stored(const char* key) { return world.Find<game::DataSaver>()->GetIntProperty(key, 1); }
    game::GameResultEventChannel& ResultChannel() {
        return *content->Get<game::GameResultEventChannel>("settings/GameResultEventChannel");
    }

    // Menu → the zoom button tapped → gameplay.
    void StartFromMenu() {
        ASSERT_EQ(ButtonAt(ZoomButtonCentre), zoomButton);
        Tap(ZoomButtonCentre);
        ASSERT_EQ(Top(), GameStateName::Gameplay);
    }

    game::GameStatesManager* manager = nullptr;
    game::Panel* menuPanel = nullptr;
    game::Panel* gameplayPanel = nullptr;
    game::Panel* sharedGameplay = nullptr;
    engine::Text* caption = nullptr;
    game::VictoryPanel* victoryPanel = nullptr;
    game::GameOverPanel* gameOverPanel = nullptr;
    game::TransitionPanel* transition = nullptr;
    game::Button* zoomButton = nullptr;
    game::IntValueHolder* wallet = nullptr;
};

TEST_F(GameplaySceneTest, WinningMovesOnToTheNextLevel) {
    LoadGameplay();
    Step();
    ASSERT_EQ(Top(), GameStateName::Menu);
    EXPECT_TRUE(Shown(menuPanel) && Shown(sharedGameplay) && Shown(zoomButton));
    EXPECT_FALSE(Shown(gameplayPanel) || Shown(victoryPanel) || Shown(gameOverPanel) || Shown(transition));
    EXPECT_EQ(caption->text, "LEVEL 1");
    EXPECT_FALSE(scene().Find("Canvas/MenuPanel/LobbyButton")->ActiveInHierarchy());
    EXPECT_TRUE(Live("Cameras/MenuCamera"));
    EXPECT_FALSE(Live("Cameras/GameCamera") || Live("Cameras/FinishCamera"));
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
    ASSERT_TRUE(StepUntil([&] { return percent->text == "33%"; }, 5.0));
    EXPECT_FALSE(scene().Find("Canvas/UnlockItemPanel/ClaimButton")->ActiveInHierarchy());

    ASSERT_TRUE(StepUntil([&] { return Shown(victoryPanel); }, 10.0));
    EXPECT_FALSE(Shown(unlockPanel));
    EXPECT_EQ(victoryPanel->coinsRewardText->text, "+35");
    EXPECT_EQ(victoryPanel->levelText->text, "LEVEL 1");
    EXPECT_EQ(Stored("LevelKey"), 2);
    EXPECT_EQ(wallet->Value(), 35);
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
    ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::Menu; }, 5.0));
    // The change runs at the blackout: the curtain covers the whole screen then.
    EXPECT_TRUE(Shown(transition));
    EXPECT_FLOAT_EQ(transition->Object().GetTransform().LocalScale().y, 1.0f);
    EXPECT_TRUE(Shown(menuPanel));
    EXPECT_FALSE(Shown(victoryPanel));
    EXPECT_EQ(caption->text, "LEVEL 2");
    EXPECT_EQ(Component<engine::Text>("Canvas/SharedGameplay/Coins/Amount")->text, "35");
    ASSERT_TRUE(StepUntil([&] { return !Shown(transition); }, 5.0));
    EXPECT_EQ(ButtonAt(ZoomButtonCentre), zoomButton);
    EXPECT_EQ(ShownView(), Rig("Cameras/MenuCamera"));
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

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
                   gameOverPanel->restartButton->state == game::Button::State::Idle;
        },
        10.0));
    EXPECT_EQ(gameOverPanel->levelText->text, "LEVEL 1");
    ASSERT_EQ(ButtonAt(MainButtonCentre), gameOverPanel->restartButton.Get());

    Tap(MainButtonCentre);
    ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::Menu; }, 5.0));
    ASSERT_TRUE(StepUntil([&] { return !Shown(transition); }, 5.0));
    EXPECT_FALSE(Shown(gameOverPanel));
    EXPECT_TRUE(Shown(menuPanel));
    EXPECT_EQ(caption->text, "LEVEL 1");
    EXPECT_EQ(Stored("LevelKey"), 1);
    EXPECT_EQ(wallet->Value(), 0);

    // The same level plays again.
    StartFromMenu();
    EXPECT_TRUE(Shown(gameplayPanel));
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(GameplaySceneTest, TheThirdWinUnlocksTheNextGunAndWaitsForTheClaim) {
    // Two wins already counted towards the second gun body.
    world.Find<game::DataSaver>()->SaveEncrypted(game::UnlockItemProgressionData{1, 2});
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
    auto* saver = world.Find<game::DataSaver>();
    const auto owned = saver->Get<game::IndicesList>("UnlockedGuns");
    ASSERT_TRUE(owned.has_value());
    EXPECT_EQ(owned->_indices, (std::vector<int>{0, 1}));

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
    saver->SavePropertyEncrypted("CoinsKey", 120);
    saver->SaveProperty(game::LevelsManager::LevelKey, 3);
    saver->SaveProperty(game::LevelsManager::TotalGamesCountKey, 7);
    saver->SaveEncrypted(game::UnlockItemProgressionData{2, 1});
    saver->Save(game::GunData{1, 1, 1});
    saver->SetNativeInt(game::TutorialDataHolder::CompleteShopPurchaseTutorialKey, 1);
    LoadGameplay();
    Step();
    ASSERT_EQ(Top(), GameStateName::Menu);
    EXPECT_EQ(container->TryResolve<game::DataSaver>(), saver);

    auto* levels = Component<game::LevelsManager>("Levels");
    auto* meter = Component<game::UnlockItemProgression>("UnlockItem");
    auto* tutorial = Component<game::TutorialDataHolder>("Wallet");
    EXPECT_EQ(wallet->Value(), 120);
    EXPECT_EQ(levels->Level(), 3);
    EXPECT_EQ(caption->text, "LEVEL 3");
    EXPECT_EQ(levels->TotalGamesPlayed(), 7);
    EXPECT_EQ(meter->ItemsUnlocked(), 2);
    EXPECT_EQ(meter->Step(), 1);
    EXPECT_EQ(Component<game::GunConfigurator>("ShootingRig")->LoadedGunData(), (game::GunData{1, 1, 1}))
        << "the menu equips the stored gun";
    EXPECT_FALSE(tutorial->CanShowBuyNewItemTutorialHand(2)) << "the purchase tutorial was completed";

    wallet->Add(5);
    levels->IncrementTotalGamesPlayed();
    EXPECT_EQ(saver->GetIntPropertyEncrypted("CoinsKey", 0), 125);
    EXPECT_EQ(saver->GetIntProperty(game::LevelsManager::TotalGamesCountKey, 0), 8);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(GameplaySceneTest, TheAimTuningPanelWaitsForTheDeveloperWindowsAndTunesTheRigsAimAndScope) {
    LoadGameplay();
    Step();
    auto* panel = scene().FindComponent<game::DeveloperPanel>(true);
    ASSERT_NE(panel, nullptr) << "the developer windows find the panel in the scene";
    EXPECT_FALSE(Shown(panel)) << "off until the developer windows are shown";
    auto* aim = Component<game::AimController>("ShootingRig");
    auto* zoom = Component<game::ZoomController>("ShootingRig");
    EXPECT_EQ(panel->aimController.Get(), aim);
    EXPECT_EQ(panel->zoomController.Get(), zoom);

    // What the developer windows do when they open.
    panel->Object().SetActive(true);
    EXPECT_EQ(panel->sensitivityInputField, game::DeveloperPanel::FormatNumber(aim->DefaultSensitivity()));
    EXPECT_EQ(panel->zoomSensitivityField, game::DeveloperPanel::FormatNumber(aim->ZoomSensitivity()));
    panel->SensitivityValueChanged("0.4");
    panel->ZoomSensitivityValueChanged("0.05");
    panel->ZoomValueChanged("12");
    EXPECT_FLOAT_EQ(aim->DefaultSensitivity(), 0.4f);
    EXPECT_FLOAT_EQ(aim->ZoomSensitivity(), 0.05f);
    ASSERT_NE(LevelCameras().zoomCamera.Get(), nullptr);
    EXPECT_FLOAT_EQ(LevelCameras().zoomCamera->lens.fieldOfView, 12.0f);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(GameplaySceneTest, OneTouchOnTheZoomButtonStartsPlayRaisesTheScopeAndFiresOnTheLift) {
    LoadGameplay();
    Step();
    auto* zoom = Component<game::ZoomController>("ShootingRig");
    auto* shooter = Component<game::ShootControllerSniper>("ShootingRig");
    engine::SceneObject* scope = scene().Find("Canvas/ScopeOverlay");
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(shooter->CurrentGun(), nullptr) << "the menu equips the assembled gun";
    EXPECT_TRUE(shooter->CurrentGun()->Object().ActiveInHierarchy());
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
    Step();
    EXPECT_EQ(ShownView(), LevelCameras().zoomCamera.Get());

    events.PushTouchUp(0, ZoomButtonCentre);
    Step();
    EXPECT_FALSE(zoom->IsZoomed());
    EXPECT_GT(shooter->ElapsedTime(), 0.0f) << "the lift fired: the cool-down runs";
    EXPECT_FALSE(scope->ActiveInHierarchy());
    EXPECT_TRUE(Shown(zoomButton));
    Step();
    EXPECT_EQ(ShownView(), LevelCameras().defaultCamera.Get());

    // In play the same button only raises the scope; play is not started again.
    events.PushTouchDown(0, ZoomButtonCentre);
    Step();
    EXPECT_EQ(Top(), GameStateName::Gameplay);
    EXPECT_TRUE(zoom->IsZoomed());
    events.PushTouchUp(0, ZoomButtonCentre);
    Step();
    EXPECT_FALSE(zoom->IsZoomed());
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
