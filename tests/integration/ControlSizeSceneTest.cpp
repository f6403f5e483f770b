// Every control a player can press is at least 48 dp across on a 540×960 phone screen (about 7 % of its
// width), measured on the laid-out rectangles of the real gameplay scene in each of its screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/PauseController.h"
#include "game/services/SettingsUi.h"
#include "tests/integration/GameplayFlowFixture.h"

namespace {

class ControlSizeSceneTest : public testing_support::GameplayFlowFixture {
protected:
    static constexpr float MinimumSide = 0.07f * 540.0f;

    ControlSizeSceneTest() : GameplayFlowFixture("longshot-control-size") {
        world.Get<engine::Screen>().SetSize({540, 960});
    }

    // The shown, pressable buttons that are smaller than the minimum, by name; and how many were measured.
    std::vector<std::string> TooSmall(int& measured) {
        world.Get<engine::UiSystem>().Layout();
        std::vector<game::Button*> buttons;
        testing_support::Checked(scene().Find("Canvas")).GetComponentsInChildren<game::Button>(buttons);
        std::vector<std::string> small;
        for (game::Button* button : buttons) {
            const engine::UiRect rect =
                testing_support::Checked(button->Object().GetComponent<engine::RectTransform>()).ScreenRect();
            if (rect.Width() <= 0.0f) {
                continue;  // scaled shut (a closed panel's card)
            }
            ++measured;
            if (rect.Width() < MinimumSide || rect.Height() < MinimumSide) {
                small.push_back(button->Object().Name());
            }
        }
        return small;
    }
};

TEST_F(ControlSizeSceneTest, EveryShownControlIsAtLeast48DpOnEachScreen) {
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    auto* pause = Component<game::PauseController>("PlayerOptions");
    auto* settings = Component<game::SettingsUi>("Canvas/Settings");
    const struct {
        const char* screen;
        std::function<void()> reach;
    } screens[] = {
        {"menu", [] {}},
        {"settings",
         [&] {
             settings->SettingsClick();
             StepSeconds(0.5);
         }},
        {"play",
         [&] {
             settings->SettingsClick();
             StepSeconds(0.5);
             Tap(ZoomButtonCentre);
         }},
        {"pause", [&] { pause->Pause(); }},
        {"defeat",
         [&] {
             pause->Resume();
             ResultChannel().CallLost();
             StepSeconds(6.0);
         }},
    };
    for (const auto& at : screens) {
        SCOPED_TRACE(at.screen);
        at.reach();
        int measured = 0;
        EXPECT_EQ(TooSmall(measured), std::vector<std::string>{});
        EXPECT_GT(measured, 0);
    }
}

}  // namespace
