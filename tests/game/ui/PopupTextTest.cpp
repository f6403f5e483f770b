/*
 * Checks the popup texts that scale in, hold for a short animation and then deactivate themselves,
 * along with the figure-eight path of a pointing finger. PopupTextTest owns one scale animation of
 * 0.3 s that the popups share, and the waits in the tests are chosen around that length. Several
 * tests also look at the tween system's active count or at the final scale to show that no stopped
 * or replaced sequence keeps running.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "game/ui/AnimatedTweenText.h"
#include "game/ui/LemniscateOfBernoulli.h"
#include "game/ui/PerfectAnimatedText.h"
#include "game/ui/PerfectScaleAnimation.h"
#include "support/Checked.h"

namespace {

using testing_support::Checked;

// Scale 0 → 1.2 in 0.2 s → 1 in 0.1 s.
class PopupTextTest : public ui_test::UiFixture {
protected:
    PopupTextTest() {
        animation.from = 0.0f;
        animation.steps = {{1.2f, 0.2f, engine::Ease::Linear}, {1.0f, 0.1f, engine::Ease::Linear}};
    }

    // Returns the popup still inactive, because activating it is what first shows it; each test
    // does that itself. With one word and one colour in the lists, the label's content is the same
    // whichever entry is picked.
    game::PerfectAnimatedText& MakePerfect() {
        auto& object = scene().CreateObject("Perfect", &canvasObject->GetTransform());
        object.SetActive(false);
        scene().CreateObject("Label", &object.GetTransform()).AddComponent<engine::Text>();
        auto* perfect = object.AddComponent<game::PerfectAnimatedText>();
        perfect->words = {"PERFECT"};
        perfect->colors = {engine::Color::Red()};
        perfect->animation = &animation;
        perfect->multiplierColor = engine::Color::FromBytes(0xFF, 0xCC, 0x00, 0xFF);
        perfect->multiplierSize = 60;
        return *perfect;
    }
    // Must also find the label of a hidden popup, since one test reads its scale after Hide.
    static engine::Text& LabelOf(game::PerfectAnimatedText& perfect) {
        return Checked(perfect.Object().GetComponentInChildren<engine::Text>(true));
    }

    game::PerfectScaleAnimation animation;
};

TEST_F(PopupTextTest, ScaleAnimationStartsFromItsOwnScaleAndPlaysTheStepsInOrder) {
    auto& item = scene().CreateObject("Item");
    item.GetTransform().SetLocalScale(glm::vec3(3.0f));
    engine::Sequence sequence = animation.Use(item.GetTransform());
    Step();
    // The first step grows by 1.2 in 0.2 s, which is 6 per second, so a frame or so after starting
    // from 0 the scale is still below 0.2. Starting from the item's own 3 it would be far above.
    EXPECT_LT(item.GetTransform().LocalScale().x, 0.2f);  // from 0, not from 3
    // One frame has already run, so this lands at 0.2 s, the peak between the two steps.
    StepSeconds(0.2 - FrameTime);
    EXPECT_NEAR(item.GetTransform().LocalScale().x, 1.2f, 0.03f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(PopupTextTest, PerfectTextShowsOnCreationAndHidesWhenTheAnimationEnds) {
    game::PerfectAnimatedText& perfect = MakePerfect();
    perfect.Object().SetActive(true);
    EXPECT_EQ(LabelOf(perfect).text, "PERFECT");
    EXPECT_EQ(LabelOf(perfect).color, engine::Color::Red());
    EXPECT_EQ(perfect.HexColor(), "FFCC00FF");
    // 0.2 s is inside the 0.3 s animation; the further 0.15 s goes past its end.
    StepSeconds(0.2);
    EXPECT_TRUE(perfect.Object().ActiveSelf());
    StepSeconds(0.15);
    EXPECT_FALSE(perfect.Object().ActiveSelf());
}

// A count of 1 leaves the bare word. A count of 3 adds a rich-text suffix built from
// multiplierSize and the hex form of multiplierColor.
TEST_F(PopupTextTest, MultiplierIsAppendedFromTwoUp) {
    game::PerfectAnimatedText& perfect = MakePerfect();
    perfect.Object().SetActive(true);
    perfect.Show(1);
    EXPECT_EQ(LabelOf(perfect).text, "PERFECT");
    perfect.Show(3);
    EXPECT_EQ(LabelOf(perfect).text, "PERFECT<size=60><color=#FFCC00FF> x3</color></size>");
}

// The second Show comes 0.25 s into the first run. At 0.45 s overall the first run's end at 0.3 s
// has passed, but the second is only 0.2 s old. A leftover end callback from the first run would
// have hidden the popup early.
TEST_F(PopupTextTest, ShowingAgainRestartsTheAnimationAndOnlyTheLastOneHides) {
    game::PerfectAnimatedText& perfect = MakePerfect();
    perfect.Object().SetActive(true);
    StepSeconds(0.25);
    perfect.Show();
    StepSeconds(0.2);
    // The first run would have ended by now; the second one is still playing.
    EXPECT_TRUE(perfect.Object().ActiveSelf());
    StepSeconds(0.15);
    EXPECT_FALSE(perfect.Object().ActiveSelf());
    EXPECT_EQ(world.Get<engine::Tweens>().ActiveCount(), 0u);
}

// Hidden at 0.1 s, about halfway up the first step. The unchanged scale half a second later shows
// that the sequence was stopped and not just out of sight.
TEST_F(PopupTextTest, HideStopsTheAnimationWhereItIs) {
    game::PerfectAnimatedText& perfect = MakePerfect();
    perfect.Object().SetActive(true);
    StepSeconds(0.1);
    perfect.Hide();
    const float scale = LabelOf(perfect).GetTransform().LocalScale().x;
    StepSeconds(0.5);
    EXPECT_FALSE(perfect.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(LabelOf(perfect).GetTransform().LocalScale().x, scale);
}

TEST_F(PopupTextTest, AnimatedTweenTextScalesItselfAndHides) {
    auto& object = scene().CreateObject("Bonus", &canvasObject->GetTransform());
    auto* text = object.AddComponent<game::AnimatedTweenText>();
    text->animation = &animation;
    object.SetActive(false);
    // The object is inactive at this point, so Show has to activate it as well as start the
    // animation.
    text->Show();
    EXPECT_TRUE(object.ActiveSelf());
    Step();
    EXPECT_LT(object.GetTransform().LocalScale().x, 0.2f);
    StepSeconds(0.35);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
}

// Destroyed three frames in, while the sequence is still running. The frames stepped afterwards
// would drive any sequence left behind against a transform that is gone.
TEST_F(PopupTextTest, ATweenTextDestroyedMidAnimationTakesItsSequenceWithIt) {
    auto& object = scene().CreateObject("Bonus", &canvasObject->GetTransform());
    auto* text = object.AddComponent<game::AnimatedTweenText>();
    text->animation = &animation;
    text->Show();
    Step(3);
    object.Destroy();
    Step(30);
    EXPECT_EQ(world.Get<engine::Tweens>().ActiveCount(), 0u);
}

TEST_F(PopupTextTest, LemniscateTracesAFigureEight) {
    auto& object = scene().CreateObject("Hand", &canvasObject->GetTransform());
    engine::RectTransform& finger = Element("Finger", {0, 0}, {50, 50}, &object);
    auto* curve = object.AddComponent<game::LemniscateOfBernoulli>();
    curve->finger = &finger;
    curve->lineScaleX = 100.0f;
    curve->lineScaleY = 100.0f;
    // t = 0: the right lobe's tip; t = π/2: the crossing; t = π: the left tip.
    EXPECT_NEAR(curve->PointAt(0.0).x, 100.0f, 1e-3f);
    EXPECT_NEAR(curve->PointAt(0.0).y, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(curve->PointAt(glm::half_pi<double>())), 0.0f, 1e-3f);
    EXPECT_NEAR(curve->PointAt(glm::pi<double>()).x, -100.0f, 1e-3f);
    // t = π/4: k = 2/3, so (2/3 · cos 45° · 100, 2/3 · 0.5 · 100).
    EXPECT_NEAR(curve->PointAt(glm::quarter_pi<double>()).x, 47.140f, 1e-2f);
    EXPECT_NEAR(curve->PointAt(glm::quarter_pi<double>()).y, 33.333f, 1e-2f);
    // Set after the hand-computed points, which hold for the default frequency.
    curve->frequency = 2.0f;
    Step(10);
    const double time = world.GetTime().GameTime();
    // Exact equality works because the finger is placed by the same function at the same game
    // time.
    EXPECT_EQ(finger.anchoredPosition, curve->PointAt(time));
}

}  // namespace
