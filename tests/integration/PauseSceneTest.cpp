// The pause screen in the real gameplay scene: opened by its button, by Escape or a phone's back button,
// and by losing focus (play then waits for the player, not for the focus); game time stands still under
// it and touches do not reach the aim; Quit ends the game with the level reported as left.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/JsonLinesExporter.h"
#include "game/flow/PauseController.h"
#include "game/services/SettingsUi.h"
#include "game/shooting/AimController.h"
#include "tests/integration/GameplayFlowFixture.h"

namespace {

using game::GameStateName;

// OpenerName uses these values as array indices, so the order here and the order of its names must
// change together.
enum class Opener { Button, Escape, Back, FocusLoss };

class PauseSceneTest : public testing_support::GameplayFlowFixture,
                       public testing::WithParamInterface<Opener> {
protected:
    PauseSceneTest() : GameplayFlowFixture("longshot-pause-scene") {}

    // Loads the scene and taps the zoom button, which takes the menu into play, then looks up the
    // two members the tests read. The ASSERT macros only return from this method, so callers wrap
    // it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartPlay() {
        ASSERT_NO_FATAL_FAILURE(LoadGameplay());
        Tap(ZoomButtonCentre);
        ASSERT_EQ(Top(), GameStateName::Gameplay);
        pause = Component<game::PauseController>("PlayerOptions");
        screen = &Object("Canvas/PauseScreen");
    }
    engine::SceneObject& Object(const char* path) { return *scene().Find(path); }
    // Performs the player's action and leaves its effect to the caller to check. The same Escape
    // can open the pause screen, close the settings, resume play or do nothing in the menu. The
    // Button case needs the pause member that StartPlay sets.
    void Open(Opener opener) {
        switch (opener) {
            case Opener::Button:
                ASSERT_NO_FATAL_FAILURE(TapButton(pause->pauseButton.Get()));
                break;
            case Opener::Escape:
            case Opener::Back:
                events().PushKeyDown(opener == Opener::Escape ? engine::Key::Escape : engine::Key::Back);
                // The step between press and release puts them in different frames, as with a real
                // key.
                Step();
                events().PushKeyUp(opener == Opener::Escape ? engine::Key::Escape : engine::Key::Back);
                Step();
                break;
            case Opener::FocusLoss:
                // Focus is lost and given back before this returns, so a pause that is still there
                // afterwards is not held by the missing focus.
                world.Get<engine::Screen>().SetFocused(false);
                Step();
                world.Get<engine::Screen>().SetFocused(true);
                Step();
                break;
        }
    }

    game::PauseController* pause = nullptr;
    engine::SceneObject* screen = nullptr;
};

TEST_P(PauseSceneTest, OpensThePauseScreenAndHoldsPlayUntilResumed) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    EXPECT_FALSE(screen->ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    ASSERT_TRUE(pause->IsPaused());
    EXPECT_TRUE(screen->ActiveInHierarchy()) << "focus came back, the pause screen stays";

    // Game time stands still, and a drag over the pause screen does not turn the aim.
    auto* aim = Component<game::AimController>("ShootingRig");
    // Both values are read once the pause screen is open, so they can be compared for equality
    // later: nothing may move them while it is up.
    const double gameTime = world.GetTime().GameTime();
    const float pan = aim->HorizontalValue();
    // The finger goes from x = 200 in steps of 30 to 770 and lifts at 800, a long sideways drag
    // that would show up in the horizontal aim if it got through.
    events().PushTouchDown(0, {200.0f, 1500.0f});
    Step();
    for (int frame = 0; frame < 20; ++frame) {
        events().PushTouchMove(0, {200.0f + 30.0f * frame, 1500.0f});
        Step();
    }
    events().PushTouchUp(0, {800.0f, 1500.0f});
    StepSeconds(1.0);
    EXPECT_DOUBLE_EQ(world.GetTime().GameTime(), gameTime);
    EXPECT_FLOAT_EQ(aim->HorizontalValue(), pan);
    EXPECT_EQ(Top(), GameStateName::Gameplay);

    ASSERT_NO_FATAL_FAILURE(TapButton(pause->resumeButton.Get()));
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_FALSE(screen->ActiveInHierarchy());
    Step(3);
    EXPECT_GT(world.GetTime().GameTime(), gameTime);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Turns the parameter into the end of the test's name, so a failure reads as Escape or FocusLoss
// instead of a number.
std::string OpenerName(const testing::TestParamInfo<Opener>& info) {
    constexpr const char* Names[] = {"Button", "Escape", "Back", "FocusLoss"};
    return Names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachWayIn, PauseSceneTest,
                         testing::Values(Opener::Button, Opener::Escape, Opener::Back, Opener::FocusLoss),
                         OpenerName);

using PauseScreenTest = PauseSceneTest;

// Written with TEST_F on an alias of the parameterised fixture, so it runs once and has no
// parameter: GetParam() must not be called here. The first Escape pauses, the second closes only
// the settings and the third resumes play.
TEST_F(PauseScreenTest, EscapeClosesSettingsFirstThenResumes) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(Open(Opener::Escape));
    ASSERT_NO_FATAL_FAILURE(TapButton(pause->settingsButton.Get()));
    auto* settings = Component<game::SettingsUi>("Canvas/Settings");
    EXPECT_TRUE(settings->IsActive());
    ASSERT_NO_FATAL_FAILURE(Open(Opener::Escape));
    EXPECT_FALSE(settings->IsActive());
    EXPECT_TRUE(pause->IsPaused());
    ASSERT_NO_FATAL_FAILURE(Open(Opener::Escape));
    EXPECT_FALSE(pause->IsPaused());
}

// StartPlay is left out on purpose so that the menu stays on top, which is why the pause
// controller is looked up here.
TEST_F(PauseScreenTest, NothingPausesOutsidePlay) {
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    pause = Component<game::PauseController>("PlayerOptions");
    ASSERT_EQ(Top(), GameStateName::Menu);
    ASSERT_NO_FATAL_FAILURE(Open(Opener::Escape));
    ASSERT_NO_FATAL_FAILURE(Open(Opener::FocusLoss));
    EXPECT_FALSE(pause->IsPaused());
    // The clock is checked apart from the controller, since either could be stopped without the
    // other.
    EXPECT_FALSE(world.GetTime().Paused());
}

TEST_F(PauseScreenTest, QuitEndsTheGameAndReportsTheLevelLeft) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_NO_FATAL_FAILURE(Open(Opener::Back));
    // Nothing may be reported while the game is merely paused, so the entry found at the end must
    // come from quitting. The exact list there also rules out a second report.
    ASSERT_TRUE(ExportedFinishResults().empty());
    ASSERT_NO_FATAL_FAILURE(TapButton(pause->quitButton.Get()));
    EXPECT_TRUE(world.Get<engine::Screen>().CloseRequested());
    // What the main loop does once asked to close.
    world.ReplaceActiveScene("Closed");
    EXPECT_EQ(ExportedFinishResults(), std::vector<std::string>{"Leave"});
}

}  // namespace
