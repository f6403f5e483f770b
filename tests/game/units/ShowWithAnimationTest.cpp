/*
 * Drives a popup through Show with a one-state animator whose clip lasts half a second, and checks
 * when its object goes inactive again. The fixture writes the clip and the controller, loads them
 * and hides the popup, so each test starts from hidden. The tests then step time to just before
 * and just after the expected end.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTestContent.h"
#include "game/units/ShowWithAnimation.h"

namespace {

constexpr float ShowLength = 0.5f;

class ShowWithAnimationTest : public anim_test::AnimContentFixture {
protected:
    ShowWithAnimationTest() {
        dir.Write("anim/Show.json", anim_test::HoldClip("Hips", 0.0f, ShowLength, false));
        dir.Write("anim/Popup.json", R"({"asset": "AnimatorController",
            "layers": [{"name": "Base Layer", "defaultState": "Show",
                        "states": [{"name": "Show", "clip": "anim/Show"}]}]})");
        EXPECT_TRUE(Load()) << ErrorText();
        engine::Animator& animator = MakeCharacter("anim/Popup");
        popup = animator.Object().AddComponent<game::ShowWithAnimation>();
        popup->animator = &animator;
        popup->Hide();
    }
    bool Shown() const { return popup->Object().ActiveSelf(); }

    game::ShowWithAnimation* popup = nullptr;
};

TEST_F(ShowWithAnimationTest, ShowsForTheLengthOfItsAnimationThenHides) {
    popup->Show();
    EXPECT_TRUE(Shown());
    StepSeconds(ShowLength - 0.1);
    EXPECT_TRUE(Shown());
    StepSeconds(0.2);
    EXPECT_FALSE(Shown());
}

TEST_F(ShowWithAnimationTest, ShowingAgainWhileUpStartsTheWaitOver) {
    popup->Show();
    StepSeconds(0.3);
    popup->Show();
    // The first wait would end at 0.5 s and the restarted one at 0.8 s, so the checks at 0.6 s and
    // 0.9 s tell them apart.
    StepSeconds(0.3);
    EXPECT_TRUE(Shown()) << "the first show's wait would have ended here";
    StepSeconds(0.3);
    EXPECT_FALSE(Shown());
}

TEST_F(ShowWithAnimationTest, UnderAHiddenParentItWaitsForNothing) {
    engine::SceneObject& panel = scene().CreateObject("Panel");
    popup->GetTransform().SetParent(&panel.GetTransform());
    panel.SetActive(false);
    popup->Show();
    // Shown reads the popup's own active flag, which is true even while the panel above it is
    // inactive.
    EXPECT_TRUE(Shown());
    StepSeconds(0.2);
    panel.SetActive(true);
    StepSeconds(1.0);
    EXPECT_TRUE(Shown()) << "no hide was scheduled while it could not play";
}

}  // namespace
