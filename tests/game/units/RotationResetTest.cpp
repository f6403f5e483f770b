/*
 * Checks that a label carrying RotationReset keeps an identity world rotation while its position
 * still swings round with a parent turned by a tween.
 */
#include <gtest/gtest.h>

#include "MoverTestSupport.h"
#include "engine/tween/Tweens.h"
#include "game/units/RotationReset.h"

namespace {

class RotationResetTest : public mover_test::MoverFixture {};

TEST_F(RotationResetTest, StaysLevelInTheWorldWhileItsParentTurns) {
    engine::SceneObject& parent = MakeMover();
    engine::SceneObject& label = scene().CreateObject("Label", &parent.GetTransform());
    label.GetTransform().SetLocalPosition({0, 0, 2});
    label.AddComponent<game::RotationReset>();
    world.Get<engine::Tweens>().Rotate(parent.GetTransform(), {0, 90, 0}, 1.0f);

    StepSeconds(0.5);
    EXPECT_GT(glm::length(glm::vec3(parent.GetTransform().EulerAngles())), 10.0f);
    // A quaternion and its negative are the same rotation, so the absolute dot product with
    // identity reaches 1 exactly when the label is level.
    EXPECT_NEAR(std::abs(glm::dot(label.GetTransform().Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    EXPECT_GT(std::abs(label.GetTransform().Position().x), 0.5f) << "it still rides with its parent";
}

}  // namespace
