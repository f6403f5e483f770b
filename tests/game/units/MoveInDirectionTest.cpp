/*
 * Checks that a drifting object covers speed times game time along its direction, at full speed
 * and in slow motion.
 */
#include <gtest/gtest.h>

#include "MoverTestSupport.h"
#include "game/units/MoveInDirection.h"

namespace {

using mover_test::Near;

class MoveInDirectionTest : public mover_test::MoverFixture {};

TEST_F(MoveInDirectionTest, DriftsAtItsSpeedInGameTime) {
    auto* drift = MakeMover({0, 5, 0}).AddComponent<game::MoveInDirection>();
    drift->speed = 2.0f;
    drift->direction = {1, 0, 0};
    StepSeconds(0.5);
    // 2 units per second for 0.5 s moves x from 0 to 1.
    EXPECT_TRUE(Near(drift->GetTransform().Position(), {1, 5, 0}, 1e-3f));

    world.GetTime().SetTimeScale(0.5f);
    StepSeconds(1.0);
    // One second at half time scale is 0.5 s of game time, so x gains 1 more.
    EXPECT_TRUE(Near(drift->GetTransform().Position(), {2, 5, 0}, 1e-3f)) << "slow motion slows it";
}

}  // namespace
