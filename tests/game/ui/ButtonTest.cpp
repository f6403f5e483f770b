#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/ui/Image.h"
#include "game/ui/Button.h"

namespace {

using game::Button;
using State = game::Button::State;

// A 300×300 button at (100, 100) on a reference-sized screen, pressed through the real pointer path.
class ButtonTest : public widget_test::WidgetFixture {
protected:
    ButtonTest() {
        engine::RectTransform& rect = Element("Button", {100, 100}, {300, 300});
        object = &rect.Object();
        object->AddComponent<engine::Image>();
        animator = &AddAnimator(*object);
        button = object->AddComponent<Button>();
        downConnection = button->DownHandler().Connect([this] { ++downs; });
        upConnection = button->UpHandler().Connect([this] { ++ups; });
        Step();
    }

    void Press() {
        events().PushMouseDown(Inside);
        Step();
    }
    void Release(glm::vec2 at = Inside) {
        events().PushMouseUp(at);
        Step();
    }
    void SlideOff() {
        events().PushMouseMove(Outside);
        Step();
    }

    static constexpr glm::vec2 Inside{250, 250};
    static constexpr glm::vec2 Outside{700, 700};

    engine::SceneObject* object = nullptr;
    engine::Animator* animator = nullptr;
    Button* button = nullptr;
    int downs = 0;
    int ups = 0;
    engine::ScopedConnection downConnection;
    engine::ScopedConnection upConnection;
};

TEST_F(ButtonTest, EnablingShowsTheUpPoseAtItsEnd) {
    EXPECT_TRUE(Playing(*animator, "Up"));
    EXPECT_GE(PlayedFraction(*animator), 1.0f);
}

TEST_F(ButtonTest, PressAndReleaseOverTheButtonRunBothHandlers) {
    Press();
    EXPECT_EQ(button->state, State::Pressed);
    EXPECT_TRUE(animator->GetBool("IsPressed"));
    EXPECT_TRUE(Playing(*animator, "Down"));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);

    Release();
    EXPECT_EQ(button->state, State::Idle);
    EXPECT_FALSE(animator->GetBool("IsPressed"));
    EXPECT_TRUE(Playing(*animator, "Up"));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(ButtonTest, SlidingOffPlaysUpWithoutTheUpHandlerAndTheLaterReleaseDoesNothing) {
    Press();
    SlideOff();
    EXPECT_EQ(button->state, State::Idle);
    EXPECT_TRUE(Playing(*animator, "Up"));
    EXPECT_FALSE(animator->GetBool("IsPressed"));
    Release(Outside);
    Release(Inside);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(downs, 1);
}

TEST_F(ButtonTest, ALockedButtonIgnoresPressAndRelease) {
    button->Lock();
    Press();
    EXPECT_EQ(button->state, State::Idle);
    EXPECT_FALSE(animator->GetBool("IsPressed"));
    EXPECT_TRUE(Playing(*animator, "Up"));
    Release();
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 0);
}

TEST_F(ButtonTest, LockingWhilePressedSwallowsTheRelease) {
    Press();
    button->Lock();
    Release();
    EXPECT_EQ(ups, 0);
    // Still pressed: the locked button did not react to the release at all.
    EXPECT_EQ(button->state, State::Pressed);
}

TEST_F(ButtonTest, ReleasingHalfwayThroughDownStartsUpHalfway) {
    Press();
    // Down lasts 0.4 s; stop at 0.2 s (12 frames of 1/60 s).
    StepSeconds(DownLength / 2.0f);
    const float down = PlayedFraction(*animator);
    ASSERT_NEAR(down, 0.5f, 0.05f);
    Release();
    EXPECT_TRUE(Playing(*animator, "Up"));
    // The release frame's animator step adds one frame of Up on top of the start point.
    EXPECT_NEAR(PlayedFraction(*animator), 1.0f - down + FrameTime / UpLength, 0.01f);
}

TEST_F(ButtonTest, ShowAnimatedLocksUntilTheShowAnimationEndsInRealTime) {
    object->SetActive(false);
    Step();
    world.GetTime().SetTimeScale(0.05f);  // slow motion must not hold the menu up
    button->ShowAnimated(true);
    EXPECT_FALSE(object->ActiveSelf());  // only a button already in the scene shows itself

    object->SetActive(true);
    button->ShowAnimated(true);
    EXPECT_EQ(button->state, State::Showing);
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(Playing(*animator, "Show"));

    Press();
    EXPECT_EQ(downs, 0);
    // Two frames, then the Show length in real time.
    StepSeconds(ShowLength);
    EXPECT_EQ(button->state, State::Showing);
    StepSeconds(0.1);
    EXPECT_EQ(button->state, State::Idle);
    EXPECT_TRUE(button->interactable);
}

TEST_F(ButtonTest, ShowAnimatedWithoutLockStaysPressable) {
    button->ShowAnimated(false);
    EXPECT_TRUE(button->interactable);
    Press();
    EXPECT_EQ(downs, 1);
}

TEST_F(ButtonTest, HideAnimatedEndsInactiveAndIdleAndAShowMeanwhileIsIgnored) {
    button->HideAnimated();
    EXPECT_EQ(button->state, State::Hiding);
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(Playing(*animator, "Hide"));
    Step();
    button->ShowAnimated(false);  // while hiding: nothing
    EXPECT_EQ(button->state, State::Hiding);

    StepSeconds(HideLength + 0.1);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(button->state, State::Idle);

    // Shown again later, it comes back in its resting pose and stays locked until unlocked.
    button->Show();
    Step();
    EXPECT_TRUE(Playing(*animator, "Up"));
    EXPECT_FALSE(button->interactable);
}

TEST_F(ButtonTest, HideAnimatedCutsAShowShort) {
    button->ShowAnimated(true);
    Step();
    button->HideAnimated();
    StepSeconds(ShowLength + HideLength + 0.2);
    // The stopped show never reaches its end, so it never unlocks or idles a hidden button.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(button->state, State::Idle);
    EXPECT_FALSE(button->interactable);
}

TEST_F(ButtonTest, SetTextWritesTheLabel) {
    auto& label = scene().CreateObject("Label", &object->GetTransform());
    button->text = label.AddComponent<engine::Text>();
    button->SetText("Play");
    EXPECT_EQ(button->text->text, "Play");
}

}  // namespace
