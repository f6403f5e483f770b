// A finger that taps a screen-changing button several times in a row, as an impatient player does, gets
// one change of screen: the next-level and restart buttons start one transition, the menu's buttons enter
// their state once, and the settings button opens the panel without closing it again mid-animation.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/sdk/AdNetwork.h"
#include "game/flow/GameOverPanel.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/VictoryPanel.h"
#include "game/services/SettingsUi.h"
#include "tests/integration/GameplayFlowFixture.h"

namespace {

using game::GameStateName;

// Taps in a row: each a press and a lift in consecutive frames.
constexpr int Taps = 6;

enum class Screen { Menu, Victory, GameOver };

struct RepeatedTapCase {
    const char* name;
    Screen screen;
    const char* button;  // the button's path in the scene
    GameStateName leadsTo;
    int blackouts;  // transitions the button starts
};

void PrintTo(const RepeatedTapCase& tapCase, std::ostream* out) {
    *out << tapCase.name;
}

class RepeatedTapSceneTest : public testing_support::GameplayFlowFixture {
protected:
    RepeatedTapSceneTest() : GameplayFlowFixture("longshot-repeated-tap") {}

    // From the menu into play, then the result raised, until its card's button can be pressed.
    void ReachScreen(Screen screen) {
        ASSERT_NO_FATAL_FAILURE(LoadGameplay());
        if (screen == Screen::Menu) {
            return;
        }
        Tap(ZoomButtonCentre);
        ASSERT_EQ(Top(), GameStateName::Gameplay);
        if (screen == Screen::Victory) {
            ResultChannel().CallCompleted();
        } else {
            ResultChannel().CallLost();
        }
        game::Button* button =
            screen == Screen::Victory
                ? Component<game::VictoryPanel>("Canvas/VictoryPanel")->nextLevelButton.Get()
                : Component<game::GameOverPanel>("Canvas/GameOverPanel")->restartButton.Get();
        ASSERT_TRUE(StepUntil(
            [&] { return !world.Get<engine::AdNetwork>().IsFullScreenAdShowing() && Shown(button); }, 30.0));
    }

    // How often each state was entered, by name.
    std::map<std::string, int> entered;
    int blackouts = 0;
};

class ScreenChangingButtonTest : public RepeatedTapSceneTest,
                                 public testing::WithParamInterface<RepeatedTapCase> {};

TEST_P(ScreenChangingButtonTest, TappedInARowChangesTheScreenOnce) {
    const RepeatedTapCase& tapCase = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachScreen(tapCase.screen));
    engine::ScopedConnection entries =
        manager->StateEntered().Connect([this](GameStateName name) { ++entered[game::NameOf(name)]; });
    engine::ScopedConnection fades = transition->OnFade().Connect([this] { ++blackouts; });

    ASSERT_NO_FATAL_FAILURE(TapButton(Component<game::Button>(tapCase.button), Taps));
    // Past the end of a transition started by the first tap, and of any a later tap could have started.
    StepSeconds(2.5);

    EXPECT_EQ(entered, (std::map<std::string, int>{{game::NameOf(tapCase.leadsTo), 1}}));
    EXPECT_EQ(blackouts, tapCase.blackouts);
    EXPECT_EQ(Top(), tapCase.leadsTo);
    EXPECT_FALSE(Shown(transition));
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

const RepeatedTapCase ScreenChangingButtons[] = {
    {"Next", Screen::Victory, "Canvas/VictoryPanel/NextButton", GameStateName::Lobby, 1},
    {"Retry", Screen::GameOver, "Canvas/GameOverPanel/RestartButton", GameStateName::Menu, 1},
    {"Gun", Screen::Menu, "Canvas/MenuPanel/LobbyButton", GameStateName::Lobby, 0},
    {"Aim", Screen::Menu, "Canvas/SharedGameplay/ZoomButton", GameStateName::Gameplay, 0},
};

std::string CaseName(const testing::TestParamInfo<RepeatedTapCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EachButton, ScreenChangingButtonTest, testing::ValuesIn(ScreenChangingButtons),
                         CaseName);

// The settings button is a toggle whose second tap turns the card back from where it got to; taps that
// land while the card is still opening are one tap, and a tap once it is open closes it.
TEST_F(RepeatedTapSceneTest, SettingsTappedInARowOpensThePanelOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachScreen(Screen::Menu));
    auto* settings = Component<game::SettingsUi>("Canvas/Settings");
    auto* button = Component<game::Button>("Canvas/MenuPanel/SettingsButton");
    ASSERT_NO_FATAL_FAILURE(TapButton(button, Taps));
    StepSeconds(1.0);
    EXPECT_TRUE(settings->IsActive());
    EXPECT_FALSE(settings->IsMoving());

    ASSERT_NO_FATAL_FAILURE(TapButton(button, Taps));
    StepSeconds(1.0);
    EXPECT_FALSE(settings->IsActive()) << "the open card's toggle still closes it";
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
