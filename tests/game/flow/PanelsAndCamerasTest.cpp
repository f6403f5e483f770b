/*
 * Drives the flow's panels, its transition and its cameras through a scene built in the fixture's
 * constructor. Panels and cameras are picked by name through their holders, and switching turns
 * the previous ones off. Timed parts are checked by stepping the world to just before and just
 * after the expected moment, so the steps within a test add up and cannot be changed one at a
 * time.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/render/Camera.h"

namespace {

using game::CameraName;
using game::PanelName;

class PanelsAndCamerasTest : public flow_test::FlowFixture {
protected:
    PanelsAndCamerasTest() { BuildScene(); }
    // The lookup is dereferenced unchecked, so BuildScene must have bound a PanelsHolder before
    // the first use.
    game::PanelsHolder& panels() { return *container.TryResolve<game::PanelsHolder>(); }
};

TEST_F(PanelsAndCamerasTest, SwitchPanelsHidesEveryOtherPanelIncludingAnOpenVictory) {
    victoryPanel->Show();
    gameOverPanel->Show();
    // The two result panels were shown directly and not through the holder, yet the switch must
    // still hide them.
    panels().SwitchPanels({PanelName::Menu, PanelName::SharedGameplay});
    EXPECT_TRUE(Shown(menuPanel) && Shown(sharedGameplay));
    EXPECT_FALSE(Shown(victoryPanel) || Shown(gameOverPanel) || Shown(gameplayPanel) || Shown(shared));
    // ShowPanels adds to what is visible and hides nothing, so an empty list leaves the menu up.
    panels().ShowPanels({});
    panels().ShowPanels({PanelName::Lobby});  // not registered: skipped
    EXPECT_TRUE(Shown(menuPanel) && !Shown(gameplayPanel));
}

TEST_F(PanelsAndCamerasTest, ConcretePanelLookupsCheckTheType) {
    game::SharedPanel* found = nullptr;
    EXPECT_TRUE(panels().TryGetConcretePanel<game::SharedPanel>(PanelName::Shared, found));
    EXPECT_EQ(found, shared);
    game::VictoryPanel* wrong = nullptr;
    // The name is registered, but its panel has another type: the lookup reports failure and
    // yields no pointer.
    EXPECT_FALSE(panels().TryGetConcretePanel<game::VictoryPanel>(PanelName::Shared, wrong));
    EXPECT_EQ(wrong, nullptr);
    // g++ 12 at -O2 sees a null data pointer in the inlined loop over the holder's (non-empty) vector:
    // a false alarm inside the standard library's iterator, silenced for this one lookup.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
    EXPECT_EQ(panels().GetConcretePanel<game::GameOverPanel>(), gameOverPanel);
#pragma GCC diagnostic pop
    EXPECT_EQ(panels().GetConcretePanel<game::VictoryPanel>(PanelName::Victory), victoryPanel);
}

TEST_F(PanelsAndCamerasTest, ADuplicatePanelNameIsReportedAndTheFirstKept) {
    auto& object = scene().CreateObject("SecondMenu");
    auto* second = object.AddComponent<game::MenuPanel>();
    auto& holderObject = scene().CreateObject("Holder");
    auto* holder = holderObject.AddComponent<game::PanelsHolder>();
    // A separate holder gets its list by hand. Names are registered in list order during
    // Initialize, so the existing menu panel wins over the second one.
    holder->SetPanels({menuPanel, second});
    holder->Initialize();
    EXPECT_EQ(holder->GetPanel(PanelName::Menu), menuPanel);
    EXPECT_TRUE(world.GetLog().HasCaptured("panel name already registered"));
}

// Callers pass bare numbers; the plus sign and the "LEVEL" prefix come from the panels.
TEST_F(PanelsAndCamerasTest, PanelTexts) {
    victoryPanel->LoadRewardValue(25);
    victoryPanel->UpdateLevelText(7);
    shared->UpdateLevel(3);
    EXPECT_EQ(victoryPanel->coinsRewardText->text, "+25");
    EXPECT_EQ(victoryPanel->levelText->text, "LEVEL 7");
    EXPECT_EQ(shared->levelText->text, "LEVEL 3");
}

TEST_F(PanelsAndCamerasTest, ResultPanelHideTakesItsButtonDown) {
    victoryPanel->Show();
    // Showing the panel and showing its button are separate calls, while Hide has to undo both.
    victoryPanel->ShowNextLevelButton();
    EXPECT_TRUE(victoryPanel->nextLevelButton->Object().ActiveSelf());
    victoryPanel->Hide();
    EXPECT_FALSE(victoryPanel->nextLevelButton->Object().ActiveSelf());
    EXPECT_FALSE(Shown(victoryPanel));
}

TEST_F(PanelsAndCamerasTest, TheBlackoutFallsAtMidClipAndThePanelGoesAtTheEnd) {
    int blackouts = 0;
    int fades = 0;
    // Declared after the counters its handler captures, so the connection is destroyed before they
    // are.
    engine::ScopedConnection fade = transition->OnFade().Connect([&] {
        EXPECT_EQ(blackouts, 1);  // after the caller's callback
        ++fades;
    });
    transition->Show([&] { ++blackouts; });
    // The checks fall at 0.45, 0.55 and 1.05 seconds. The blackout has to land between the first
    // two, and the panel has to switch itself off between the last two.
    StepSeconds(0.45);
    EXPECT_EQ(blackouts, 0);
    StepSeconds(0.1);
    EXPECT_EQ(blackouts, 1);
    EXPECT_EQ(fades, 1);
    EXPECT_TRUE(transition->Object().ActiveSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(transition->Object().ActiveSelf());
}

TEST_F(PanelsAndCamerasTest, ASecondShowDuringATransitionKeepsBothCallbacks) {
    int first = 0;
    int second = 0;
    transition->Show([&] { ++first; });
    StepSeconds(0.6);  // past the first blackout
    // The second transition starts at 0.6 s. At 1.05 s the first one's clip is over while the
    // second is only 0.45 s in, before its own blackout. At 1.15 s the second callback has run,
    // and the first must still stand at one call.
    transition->Show([&] { ++second; });
    StepSeconds(0.45);  // the first transition ends here; the second must survive it
    EXPECT_TRUE(transition->Object().ActiveSelf());
    EXPECT_EQ(second, 0);
    StepSeconds(0.1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    StepSeconds(0.5);
    EXPECT_FALSE(transition->Object().ActiveSelf());
}

TEST_F(PanelsAndCamerasTest, SwitchingCamerasHandsTheRigToTheNamedOne) {
    engine::SceneObject& main = scene().CreateObject("Main");
    main.AddComponent<engine::Camera>();
    auto* brain = main.AddComponent<engine::CameraBrain>();
    camerasSwitcher->Switch(CameraName::Game);
    // The brain gets a frame to take up the switch before it is asked for its active camera.
    Step();
    EXPECT_EQ(brain->ActiveCamera(), gameCamera->Object().GetComponent<engine::VirtualCamera>());
    EXPECT_FALSE(menuCamera->Object().ActiveSelf());
    camerasSwitcher->Switch(CameraName::Menu);
    Step();
    EXPECT_EQ(brain->ActiveCamera(), menuCamera->Object().GetComponent<engine::VirtualCamera>());
    // No camera carries Finish: the current one goes and none comes.
    camerasSwitcher->Switch(CameraName::Finish);
    EXPECT_EQ(camerasSwitcher->CurrentCamera(), nullptr);
    EXPECT_FALSE(menuCamera->Object().ActiveSelf() || gameCamera->Object().ActiveSelf());
}

TEST_F(PanelsAndCamerasTest, TheHolderFindsCamerasByNameAndIndex) {
    EXPECT_EQ(camerasHolder->Count(), 2);
    EXPECT_EQ(camerasHolder->Item(CameraName::Game), gameCamera);
    // Indexes start at zero, so 1 is the second camera; an index past the end gives null.
    EXPECT_EQ(camerasHolder->Item(1), gameCamera);
    EXPECT_EQ(camerasHolder->Item(5), nullptr);
    camerasHolder->Initialize();
    EXPECT_EQ(gameCamera->Camera(), gameCamera->Object().GetComponent<engine::VirtualCamera>());
}

TEST_F(PanelsAndCamerasTest, TheStartTransitionSwitchesToPlayAfterItsDuration) {
    auto* start = container.TryResolve<game::StartGameTransition>();
    ASSERT_NE(start, nullptr);
    // Set before the state is entered. The game camera comes on at entry, not at the end of the
    // wait: 0.4 s is still short of the 0.5 s duration, and 0.6 s is past it.
    start->duration = 0.5f;
    Step();
    manager->SwitchState(game::GameStateName::StartGameTransition);
    EXPECT_TRUE(gameCamera->Object().ActiveSelf());
    StepSeconds(0.4);
    EXPECT_EQ(Top(), game::GameStateName::StartGameTransition);
    StepSeconds(0.2);
    EXPECT_EQ(Top(), game::GameStateName::Gameplay);
}

}  // namespace
