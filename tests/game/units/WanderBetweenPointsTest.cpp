/*
 * Walks a kinematic body to and fro along a path and checks where it starts, when it turns and
 * when it stands still. LoadPath sets the path and the range of distances, Activate puts the
 * walker at the beginning, and each Move then either turns it or carries it on. The first test
 * calls Move by hand to see single moves; the others mostly let the world's steps drive it.
 */
#include <gtest/gtest.h>

#include "MoverTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/units/WanderBetweenPoints.h"

namespace {

using mover_test::Near;
using State = game::WanderBetweenPoints::State;

// A boss-like walker: a kinematic body on a straight path of length 10.
class WanderBetweenPointsTest : public mover_test::MoverFixture {
protected:
    WanderBetweenPointsTest() {
        path = MakePath();
        // Off the path, so the jump to its beginning on activation can be seen.
        engine::SceneObject& walker = MakeMover({4, 0, 7});
        walker.AddComponent<engine::SphereCollider>();
        walker.AddComponent<engine::Rigidbody>()->isKinematic = true;
        wander = walker.AddComponent<game::WanderBetweenPoints>();
        wander->moveSpeed = 5.0f;
    }
    glm::vec3 Position() const { return wander->GetTransform().Position(); }

    game::CurvePath* path = nullptr;
    game::WanderBetweenPoints* wander = nullptr;
};

TEST_F(WanderBetweenPointsTest, StartsAtTheBeginningAndTurnsTwiceBeforeSettingOffForTheFarEnd) {
    Step();  // a frame time for the direct calls below
    wander->LoadPath(path);
    EXPECT_FLOAT_EQ(wander->DistancesRange().max, path->Length() - game::WanderBetweenPoints::EndMargin);
    wander->Activate();
    EXPECT_EQ(wander->CurrentState(), State::Moving);
    EXPECT_TRUE(Near(Position(), {0, 0, 0}));

    // At distance 0 the first Move turns towards 0, a target already reached, so the second turns
    // back. Neither covers any distance; the third is the first to travel.
    wander->Move();
    EXPECT_EQ(wander->Direction(), -1);
    EXPECT_EQ(wander->TargetDistance(), 0.0f);
    wander->Move();
    EXPECT_EQ(wander->Direction(), 1);
    EXPECT_EQ(wander->TargetDistance(), wander->DistancesRange().max);
    EXPECT_EQ(wander->DistanceTravelled(), 0.0f);

    wander->Move();
    EXPECT_NEAR(wander->DistanceTravelled(), 5.0f * FrameTime, 1e-5f);
}

TEST_F(WanderBetweenPointsTest, PacesBetweenTheEndsForEverFacingItsWayOfTravel) {
    wander->LoadPath(path);
    wander->Activate();
    int turnsAtFarEnd = 0;
    int turnsAtStart = 0;
    int lastWay = 0;
    float previousX = Position().x;
    // Seven seconds at 5 units a second reach the far end at 10 and 30 units and the start at 20,
    // and finish mid-path, well away from another turn.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        Step();
        const float x = Position().x;
        ASSERT_GE(x, -0.01f);
        ASSERT_LE(x, 10.0f - 0.001f + 0.01f);
        if (x == previousX) {
            continue;  // no physics step this frame, or turning on the spot
        }
        const int way = x > previousX ? 1 : -1;
        ASSERT_NEAR(wander->GetTransform().Forward().x, static_cast<float>(way), 1e-3f) << "frame " << frame;
        // lastWay is 0 until the first movement, so setting off is not counted as a turn.
        if (lastWay == 1 && way == -1) {
            ++turnsAtFarEnd;
        }
        if (lastWay == -1 && way == 1) {
            ++turnsAtStart;
        }
        lastWay = way;
        previousX = x;
    }
    // 35 units of travel over a 10-unit path.
    EXPECT_EQ(turnsAtFarEnd, 2);
    EXPECT_EQ(turnsAtStart, 1);
}

TEST_F(WanderBetweenPointsTest, StandsStillWhenDeactivatedOrWithoutAPath) {
    wander->Activate();
    wander->Move();
    StepSeconds(1.0);
    EXPECT_EQ(Position(), glm::vec3(4, 0, 7)) << "no path: nothing moves";

    wander->LoadPath(path);
    wander->Activate();
    StepSeconds(1.0);
    wander->Deactivate();
    const glm::vec3 stopped = Position();
    StepSeconds(1.0);
    EXPECT_EQ(wander->CurrentState(), State::None);
    EXPECT_EQ(Position(), stopped);
    // Activation moved the walker back to x = 0, so being past 4 proves it walked before it was
    // stopped.
    EXPECT_GT(stopped.x, 4.0f);
}

}  // namespace
