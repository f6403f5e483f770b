/*
 * Checks that a pooled animation goes back to its pool once its animator's state has played, and
 * that a wait which was hidden or stopped has no later effect. The fixture puts a PoolManager in
 * the scene and a "Splash" template in the template store; each test pops a copy and steps time
 * forward.
 */
#include <gtest/gtest.h>

#include "game/foundation/PoolAnimation.h"
#include "game/foundation/PoolManager.h"
#include "game/ui/WidgetFixture.h"

namespace {

// A pooled "Splash" whose animator plays "Pop" (0.5 s).
class PoolAnimationTest : public widget_test::WidgetFixture {
protected:
    PoolAnimationTest() {
        pool = scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        engine::SceneObject& splash = world.Templates().CreateObject("Splash");
        engine::Animator& animator = AddPopupAnimator(splash);
        prefab = splash.AddComponent<game::PoolAnimation>();
        prefab->animator = &animator;
    }
    game::PoolAnimation* Pop() { return pool->PopOrCreate(*prefab, nullptr); }

    game::PoolManager* pool = nullptr;
    game::PoolAnimation* prefab = nullptr;
};

TEST_F(PoolAnimationTest, ReturnsItselfOneFramePlusTheStateLengthAfterItWasPopped) {
    game::PoolAnimation* splash = Pop();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->animator.Get(), prefab->animator.Get());  // the copy's own animator
    StepSeconds(PopLength);
    // The wait begins a frame after the pop, so the state length alone is not enough; the next two
    // frames cover the rest.
    EXPECT_FALSE(splash->isPushed);
    StepSeconds(2 * FrameTime);
    EXPECT_TRUE(splash->isPushed);
    EXPECT_FALSE(splash->Object().ActiveSelf());
    EXPECT_EQ(pool->QueuedCount("Splash"), 1u);
}

TEST_F(PoolAnimationTest, TheHideOfAnEarlierRunNeverReachesAReissuedInstance) {
    game::PoolAnimation* splash = Pop();
    StepSeconds(0.3);
    splash->Hide();
    ASSERT_EQ(Pop(), splash);
    // The first run would end 0.2 s from now.
    StepSeconds(0.4);
    // The second run is 0.4 s old here and needs a little over 0.5 s, so only a leftover first
    // wait could have returned it.
    EXPECT_FALSE(splash->isPushed);
    EXPECT_TRUE(splash->Object().ActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(splash->isPushed);
}

TEST_F(PoolAnimationTest, StopHideWaiterKeepsItOut) {
    game::PoolAnimation* splash = Pop();
    splash->StopHideWaiter();
    StepSeconds(1.0);
    EXPECT_FALSE(splash->isPushed);
    // Shown again it times out as usual.
    splash->Show();
    StepSeconds(PopLength + 0.1);
    EXPECT_TRUE(splash->isPushed);
}

TEST_F(PoolAnimationTest, WithoutAnAnimatorItReturnsAfterOneFrame) {
    // Cleared on the template before the pop, so the copy is made without an animator.
    prefab->animator = nullptr;
    game::PoolAnimation* splash = Pop();
    ASSERT_NE(splash, nullptr);
    Step(2);
    EXPECT_TRUE(splash->isPushed);
}

}  // namespace
