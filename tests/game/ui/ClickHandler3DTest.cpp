/*
 * Checks when a touch on a 3D object counts as a click. The fixture projects the crate's centre to
 * a screen point, and its Press helper queues a touch down, a hold and a touch up with frames
 * stepped in between. A click needs both ends on the crate and a hold within the limit; the
 * parameterised cases each break one of these conditions.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/ui/ClickHandler3D.h"
#include "support/WorldFixture.h"

namespace {

// A camera looking down +z at a crate with a tap handler; the finger goes through the input queue.
class ClickHandler3DTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::SceneObject& view = scene().CreateObject("View");
        view.AddComponent<engine::Camera>();
        engine::SceneObject& crate = scene().CreateObject("Crate");
        crate.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
        crate.AddComponent<engine::BoxCollider>();
        handler = crate.AddComponent<game::ClickHandler3D>();
        // The holds sit on either side of this limit: 0.1 s passes, 0.5 s is too long.
        handler->clickMaxTime = 0.3f;
        handler->AddHandler([this] { ++clicks; });
        Step();
        onCrate = glm::vec2(engine::Camera::Main(world)->WorldToScreenPoint({0.0f, 0.0f, 5.0f}));
    }
    engine::InputEvents& Events() { return world.Get<engine::Input>().Events(); }
    // Down at `down`, held for `seconds`, up at `up`.
    void Press(glm::vec2 down, double seconds, glm::vec2 up) {
        // Down and up are stepped separately, so the handler sees the press in one frame and the
        // release in a later one.
        Events().PushTouchDown(0, down);
        Step();
        StepSeconds(seconds);
        Events().PushTouchUp(0, up);
        Step();
    }

    game::ClickHandler3D* handler = nullptr;
    glm::vec2 onCrate{0.0f};
    const glm::vec2 offCrate{10.0f, 10.0f};
    int clicks = 0;
};

TEST_F(ClickHandler3DTest, AQuickPressAndReleaseOnTheObjectIsAClick) {
    Press(onCrate, 0.1, onCrate);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(handler->IsPressed());
}

struct MissCase {
    const char* name;
    bool downOnCrate;
    double held;
    bool upOnCrate;
};

class ClickMissTest : public ClickHandler3DTest, public testing::WithParamInterface<MissCase> {};

TEST_P(ClickMissTest, IsNoClick) {
    const MissCase& c = GetParam();
    Press(c.downOnCrate ? onCrate : offCrate, c.held, c.upOnCrate ? onCrate : offCrate);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(handler->IsPressed()) << "the release ends the press wherever it is";
}

// The lambda supplies the test name suffix, which googletest requires to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Presses, ClickMissTest,
                         testing::Values(MissCase{"HeldTooLong", true, 0.5, true},
                                         MissCase{"ReleasedElsewhere", true, 0.1, false},
                                         MissCase{"PressedElsewhere", false, 0.1, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The listener from SetUp is gone after ResetHandlers, so clicks stays 0, yet a handler added
// later can still be registered.
TEST_F(ClickHandler3DTest, ResetHandlersDropsTheListenersAndResetForgetsThePress) {
    handler->ResetHandlers();
    Press(onCrate, 0.1, onCrate);
    EXPECT_EQ(clicks, 0);

    int later = 0;
    handler->AddHandler([&] { ++later; });
    Events().PushTouchDown(0, onCrate);
    Step();
    // Proves the press was taken, so the zero count below comes from Reset and not from a missed
    // touch.
    ASSERT_TRUE(handler->IsPressed());
    handler->Reset();
    Events().PushTouchUp(0, onCrate);
    Step();
    EXPECT_EQ(later, 0);
}

}  // namespace
