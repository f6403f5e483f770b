/*
 * Checks setting and resetting triggers through static helper calls on an animator built from JSON
 * content. The fixture writes a clip and a controller and loads them, and the one test then
 * carries its state from block to block, so each block starts with the parameters the block before
 * it left set.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTestContent.h"
#include "game/foundation/AnimatorExtension.h"

namespace {

// Two triggers and a bool on an animator with one state, so nothing consumes them.
class AnimatorExtensionTest : public anim_test::AnimContentFixture {
protected:
    AnimatorExtensionTest() {
        dir.Write("anim/Idle.json", anim_test::HoldClip("Hips", 0.0f));
        // The controller names its clip by path without the extension, so both files have to be in
        // place before Load() runs.
        dir.Write("anim/Unit.json", R"({"asset": "AnimatorController",
            "parameters": [{"name": "Shoot", "type": "Trigger"}, {"name": "Die", "type": "Trigger"},
                           {"name": "Moving", "type": "Bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": "Idle", "clip": "anim/Idle"}]}]})");
        EXPECT_TRUE(Load()) << ErrorText();
    }
};

TEST_F(AnimatorExtensionTest, SetTriggerClearsTheOtherTriggersOnlyWhenAskedAndKeepsOtherParameters) {
    engine::Animator& animator = MakeCharacter("anim/Unit");
    animator.SetBool("Moving", true);

    game::AnimatorExtension::SetTrigger(animator, "Shoot", false);
    // This call passes a hash where the one above passes a name. Both triggers must be pending
    // together afterwards, or the resetAll step below would have nothing to clear.
    game::AnimatorExtension::SetTrigger(animator, engine::StringToHash("Die"), false);
    EXPECT_TRUE(animator.GetTrigger(engine::StringToHash("Shoot")));
    EXPECT_TRUE(animator.GetTrigger(engine::StringToHash("Die")));

    game::AnimatorExtension::SetTrigger(animator, "Shoot", true);
    EXPECT_TRUE(animator.GetTrigger(engine::StringToHash("Shoot")));
    EXPECT_FALSE(animator.GetTrigger(engine::StringToHash("Die"))) << "resetAll clears the others first";

    game::AnimatorExtension::ResetAllTriggers(animator);
    // Shoot was still set from the resetAll call, so this shows a real change.
    EXPECT_FALSE(animator.GetTrigger(engine::StringToHash("Shoot")));
    EXPECT_TRUE(animator.GetBool(engine::StringToHash("Moving"))) << "only triggers are reset";
}

}  // namespace
