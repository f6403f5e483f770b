#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "game/foundation/PoolManager.h"
#include "game/ui/AnimatedText.h"

namespace {

// A pooled "HeadShot" label whose animator plays "Pop" (0.5 s).
class AnimatedTextTest : public widget_test::WidgetFixture {
protected:
    AnimatedTextTest() {
        pool = scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        engine::SceneObject& label = world.Templates().CreateObject("HeadShot");
        AddPopupAnimator(label);
        prefab = label.AddComponent<game::AnimatedText>();
    }
    game::AnimatedText* Pop() { return pool->PopOrCreate(*prefab, &canvasObject->GetTransform()); }

    game::PoolManager* pool = nullptr;
    game::AnimatedText* prefab = nullptr;
};

TEST_F(AnimatedTextTest, PopsForItsAnimationLengthThenGoesBackToThePoolAndIsReused) {
    game::AnimatedText* text = Pop();
    ASSERT_NE(text, nullptr);
    Step();
    EXPECT_TRUE(text->Object().ActiveSelf());
    StepSeconds(PopLength - 0.05);
    EXPECT_TRUE(text->Object().ActiveSelf());
    EXPECT_FALSE(text->isPushed);
    StepSeconds(0.1);
    EXPECT_FALSE(text->Object().ActiveSelf());
    EXPECT_TRUE(text->isPushed);
    EXPECT_EQ(pool->QueuedCount("HeadShot"), 1u);
    EXPECT_EQ(Pop(), text);
}

TEST_F(AnimatedTextTest, AReissuedLabelIsNotHiddenByItsPreviousRun) {
    game::AnimatedText* text = Pop();
    StepSeconds(0.3);
    text->Hide();
    EXPECT_TRUE(text->isPushed);
    ASSERT_EQ(Pop(), text);
    // The first run would have ended 0.2 s from now; the new one has the full length.
    StepSeconds(0.35);
    EXPECT_TRUE(text->Object().ActiveSelf());
    StepSeconds(0.3);
    EXPECT_TRUE(text->isPushed);
}

TEST_F(AnimatedTextTest, SwitchedOffWithItsPanelItStaysHiddenWhenThePanelReturns) {
    engine::SceneObject& panel = scene().CreateObject("Panel", &canvasObject->GetTransform());
    game::AnimatedText* text = pool->PopOrCreate(*prefab, &panel.GetTransform());
    Step();
    panel.SetActive(false);
    Step();
    panel.SetActive(true);
    StepSeconds(1.0);
    EXPECT_FALSE(text->Object().ActiveInHierarchy());
    // Left out of the pool until a sweep returns it; a push then works as usual.
    EXPECT_FALSE(text->isPushed);
    text->Push();
    EXPECT_EQ(pool->QueuedCount("HeadShot"), 1u);
}

TEST_F(AnimatedTextTest, ShowRestartsTheWaitOfAQueuedLabel) {
    game::AnimatedText* text = Pop();
    ASSERT_NE(text, nullptr);
    text->Hide();
    text->Show();
    EXPECT_TRUE(text->Object().ActiveSelf());
    StepSeconds(PopLength + 0.1);
    // Shown without leaving its queue: its end returns it, and the queue holds it once.
    EXPECT_FALSE(text->Object().ActiveSelf());
    EXPECT_EQ(pool->QueuedCount("HeadShot"), 1u);
}

}  // namespace
