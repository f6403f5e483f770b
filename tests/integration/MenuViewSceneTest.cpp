// The menu's view of a level after play ended: whatever the last aim, the last camera or the blackout left,
// the menu comes back showing its own view, still, from the frame the curtain starts to lift.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Transform.h"
#include "tests/integration/GameplayFlowFixture.h"

namespace {

using game::GameStateName;

class MenuViewSceneTest : public testing_support::GameplayFlowFixture,
                          public testing::WithParamInterface<bool> {
protected:
    MenuViewSceneTest() : GameplayFlowFixture("longshot-menu-view") {}

    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    Pose Rendered() {
        const engine::Transform& at = Object("MainCamera").GetTransform();
        return {at.Position(), at.Rotation()};
    }
    engine::SceneObject& Object(const char* path) { return *scene().Find(path); }
    static void ExpectSamePose(const Pose& seen, const Pose& expected, const char* when) {
        EXPECT_LT(glm::distance(seen.position, expected.position), 1e-3f) << when;
        EXPECT_GT(std::abs(glm::dot(seen.rotation, expected.rotation)), 0.99999f) << when;
    }
};

TEST_P(MenuViewSceneTest, RetryOrNextShowsTheMenusOwnViewWhereverTheLastAimWent) {
    const bool win = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    ASSERT_EQ(Top(), GameStateName::Menu);
    const Pose menuView = Rendered();
    auto* brain = Component<engine::CameraBrain>("MainCamera");

    // Play begins with the scope up; a long drag sends the aim to a corner of its range, then it fires.
    events().PushTouchDown(0, ZoomButtonCentre);
    Step();
    ASSERT_EQ(Top(), GameStateName::Gameplay);
    finger = ZoomButtonCentre;
    for (int frame = 0; frame < 30; ++frame) {
        finger += glm::vec2(40.0f, 30.0f);
        events().PushTouchMove(0, finger);
        Step();
    }
    events().PushTouchUp(0, finger);
    StepSeconds(1.0);
    const Pose aimed = Rendered();
    ASSERT_LT(std::abs(glm::dot(aimed.rotation, menuView.rotation)), 0.999f)
        << "the aim turned the view away from the menu's";

    ASSERT_NO_FATAL_FAILURE(FinishAndReturnToMenu(win));
    // Behind the curtain and from its first lifting frame on, the menu's view holds still.
    bool sawCurtain = false;
    while (Shown(transition)) {
        sawCurtain = true;
        ExpectSamePose(Rendered(), menuView, "while the curtain lifts");
        EXPECT_FALSE(brain->IsBlending());
        Step();
    }
    EXPECT_TRUE(sawCurtain);
    ExpectSamePose(Rendered(), menuView, "once the menu is uncovered");
}

// A win now leads through the lobby before the menu; the defeat's RETRY comes straight back.
INSTANTIATE_TEST_SUITE_P(AfterALoss, MenuViewSceneTest, testing::Values(false),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "Next" : "Retry";
                         });

}  // namespace
