/*
 * Walks an object to a target position and checks its path, its facing, its finished state and its
 * callback. The fixture registers one counting callback up front; a test sets a target, calls
 * Activate and steps time. Setting a target does not start the walk.
 */
#include <gtest/gtest.h>

#include "MoverTestSupport.h"
#include "game/units/MoveToTargetPosition.h"

namespace {

using mover_test::Near;

class MoveToTargetPositionTest : public mover_test::MoverFixture {
protected:
    MoveToTargetPositionTest() {
        mover = MakeMover().AddComponent<game::MoveToTargetPosition>();
        mover->speed = 6.0f;
        mover->SetFinishedCallback([this] { ++calls; });
    }
    glm::vec3 Position() const { return mover->GetTransform().Position(); }

    game::MoveToTargetPosition* mover = nullptr;
    int calls = 0;
};

TEST_F(MoveToTargetPositionTest, WalksStraightThereFacingTheTargetAndCallsBackOnceOnArrival) {
    EXPECT_FALSE(mover->IsLoaded());
    mover->SetTargetPosition({3, 0, 4});
    EXPECT_TRUE(mover->IsLoaded());
    Step(5);
    EXPECT_EQ(Position(), glm::vec3(0.0f)) << "inactive until activated";

    mover->Activate();
    StepSeconds(0.5);
    // 6 units per second for 0.5 s is 3 of the 5 units, so 0.6 of (3, 0, 4).
    EXPECT_TRUE(Near(Position(), {1.8f, 0, 2.4f}, 0.05f));
    EXPECT_TRUE(Near(mover->GetTransform().Forward(), {0.6f, 0, 0.8f}, 1e-3f));
    EXPECT_FALSE(mover->IsFinished());

    StepSeconds(0.6);
    // 1.1 s would cover 6.6 units, so exact equality shows that the walk ends on the target and
    // does not overshoot.
    EXPECT_EQ(Position(), glm::vec3(3, 0, 4));
    EXPECT_TRUE(mover->IsFinished());
    EXPECT_FALSE(mover->IsActive());
    EXPECT_EQ(calls, 1);

    // A new walk is not finished before it arrives, and the used callback is gone.
    mover->SetTargetPosition({3, 0, 10});
    mover->Activate();
    EXPECT_FALSE(mover->IsFinished());
    // The second leg is 6 units and takes one second, so two are plenty.
    StepSeconds(2.0);
    EXPECT_EQ(Position(), glm::vec3(3, 0, 10));
    EXPECT_TRUE(mover->IsFinished());
    EXPECT_EQ(calls, 1);
}

TEST_F(MoveToTargetPositionTest, ATargetWhereItStandsFinishesOnTheFirstActiveFrame) {
    mover->GetTransform().SetPosition({2, 1, 2});
    mover->SetTargetPosition({2, 1, 2});
    mover->Activate();
    // The distance is zero, so there is no direction to walk or face, yet the walk must still
    // finish and call back.
    Step();
    EXPECT_TRUE(mover->IsFinished());
    EXPECT_FALSE(mover->IsActive());
    EXPECT_EQ(calls, 1);
}

TEST_F(MoveToTargetPositionTest, DeactivatedItStopsWhereItIsWithoutCallingBack) {
    mover->SetTargetPosition({0, 0, 10});
    mover->Activate();
    StepSeconds(0.5);
    mover->Deactivate();
    const glm::vec3 stopped = Position();
    // Long enough to cover the 7 units that remained, had it kept walking.
    StepSeconds(2.0);
    EXPECT_EQ(Position(), stopped);
    EXPECT_FALSE(mover->IsFinished());
    EXPECT_EQ(calls, 0);
}

}  // namespace
