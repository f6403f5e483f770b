/*
 * Checks that the completion effect switches its object on at a height offset over a target and
 * off again when hidden.
 */
#include <gtest/gtest.h>

#include "MoverTestSupport.h"
#include "game/units/CompleteEffect.h"

namespace {

class CompleteEffectTest : public mover_test::MoverFixture {};

TEST_F(CompleteEffectTest, ShowsItselfAboveTheTargetAndHides) {
    engine::SceneObject& target = MakeMover({3, 1, -2});
    target.GetTransform().SetEulerAngles({90, 0, 0});  // "above" is world up, not the target's up
    engine::SceneObject& effectObject = scene().CreateObject("Effect");
    auto* effect = effectObject.AddComponent<game::CompleteEffect>();
    effect->offsetY = 1.5f;
    effectObject.SetActive(false);

    effect->Show(target.GetTransform());
    EXPECT_TRUE(effectObject.ActiveSelf());
    // Height is 1 + 1.5 = 2.5 with x and z unchanged; along the tilted target's own up axis, z
    // would have moved instead.
    EXPECT_TRUE(mover_test::Near(effectObject.GetTransform().Position(), {3, 2.5f, -2}, 1e-5f));
    effect->Hide();
    EXPECT_FALSE(effectObject.ActiveSelf());
}

}  // namespace
