/*
 * Steps a mover that hops between the points of a shared PointsArray and checks where it goes,
 * which way it faces and when it stops. The fixture hands the array to the mover while it is still
 * empty; a test then adds points, calls Activate and steps the world frame by frame. Progress is
 * read from the hop count, the current point index and the mover's position. The count of live
 * tweens belongs to the world, so it also shows turns or moves left behind by a stopped or
 * restarted mover.
 */
#include <gtest/gtest.h>

#include <set>

#include "MoverTestSupport.h"
#include "engine/tween/Tweens.h"
#include "game/units/MoveBetweenPoints.h"

namespace {

using mover_test::Near;

class MoveBetweenPointsTest : public mover_test::MoverFixture {
protected:
    MoveBetweenPointsTest() {
        points = scene().CreateObject("Points").AddComponent<game::PointsArray>();
        mover = MakeMover().AddComponent<game::MoveBetweenPoints>();
        mover->moveSpeed = 20.0f;
        mover->rotationSpeed = 720.0f;
        mover->LoadPoints(points);
    }
    void AddPoint(const glm::vec3& position) {
        engine::SceneObject& point = scene().CreateObject("Point");
        point.GetTransform().SetPosition(position);
        // The array keeps a reference to the point's transform, so the position is read from the
        // scene object and not copied here.
        points->points.emplace_back(&point.GetTransform());
    }
    glm::vec3 PointPosition(int index) const { return (*points)[index]->Position(); }
    glm::vec3 Position() const { return mover->GetTransform().Position(); }
    std::size_t LiveTweens() { return world.Get<engine::Tweens>().ActiveCount(); }

    game::PointsArray* points = nullptr;
    game::MoveBetweenPoints* mover = nullptr;
};

TEST_F(MoveBetweenPointsTest, EachHopGoesToAnotherPointAfterArrivingAndFacingTheLastOne) {
    AddPoint({5, 0, 0});
    AddPoint({0, 0, 5});
    AddPoint({-5, 0, 0});
    mover->Activate();
    ASSERT_EQ(mover->HopCount(), 1);

    // The first hop has begun before the loop, which records a point only when the hop count
    // changes, so the set is seeded with it.
    std::set<int> visited{mover->PointIndex()};
    int hops = mover->HopCount();
    // -1 never reaches PointPosition: a hop change in the first frame would fail the arrived
    // assertion below and leave the test.
    int previous = -1;
    bool arrived = false;
    glm::vec3 legStart = Position();
    // The longest leg is 10 units, half a second at speed 20, so 1200 frames leave ample room for
    // more than ten hops and for all three points to come up.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        const int index = mover->PointIndex();
        if (mover->HopCount() != hops) {
            hops = mover->HopCount();
            ASSERT_TRUE(arrived) << "hop " << hops << " began before the last one arrived";
            ASSERT_NE(index, previous) << "hop " << hops;
            visited.insert(index);
            // The leg starts at the point just left. This must be read before `previous` is
            // overwritten below.
            legStart = PointPosition(previous);
            arrived = false;
        }
        previous = index;
        // Facing is sampled once per hop, in the first frame at the point, because the next hop
        // starts by turning the mover away.
        if (!arrived && Near(Position(), PointPosition(index), 1e-4f)) {
            arrived = true;
            // It turned to face the point, about the vertical axis only, before it went.
            const glm::vec3 leg = glm::normalize(PointPosition(index) - legStart);
            EXPECT_TRUE(Near(mover->GetTransform().Forward(), leg, 1e-3f)) << "hop " << hops;
        }
    }
    EXPECT_GT(hops, 10);
    EXPECT_EQ(visited.size(), 3u);
}

TEST_F(MoveBetweenPointsTest, WithOnePointItHopsThereOnceAndStays) {
    AddPoint({5, 0, 5});
    mover->Activate();
    StepSeconds(3.0);
    EXPECT_TRUE(Near(Position(), {5, 0, 5}, 1e-4f));
    // After arriving there is no other point to choose, so the count stays at one and no tween is
    // left waiting.
    EXPECT_EQ(mover->HopCount(), 1);
    EXPECT_FALSE(mover->IsHopping());
    EXPECT_EQ(LiveTweens(), 0u);
}

TEST_F(MoveBetweenPointsTest, WithNoPointsItDoesNothing) {
    mover->Activate();
    StepSeconds(1.0);
    // The first round had an empty array; this one has no array at all.
    mover->LoadPoints(nullptr);
    mover->Activate();
    StepSeconds(1.0);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
    EXPECT_EQ(mover->HopCount(), 0);
    EXPECT_FALSE(mover->IsHopping());
}

TEST_F(MoveBetweenPointsTest, DeactivatingOrDisablingStopsTheHopMidWay) {
    // Both rounds share one fixture, so position, enabled state and points are put back before
    // each.
    for (const bool disable : {false, true}) {
        mover->GetTransform().SetPosition({0, 0, 0});
        mover->SetEnabled(true);
        points->points.clear();
        // Points 40 units off at speed 20 keep the mover under way well past the half second
        // stepped below.
        AddPoint({0, 0, 40});
        AddPoint({0, 0, -40});
        mover->Activate();
        StepSeconds(0.5);
        if (disable) {
            mover->SetEnabled(false);
        } else {
            mover->Deactivate();
        }
        const glm::vec3 stopped = Position();
        StepSeconds(1.0);
        EXPECT_EQ(Position(), stopped) << (disable ? "disabled" : "deactivated");
        // Guards against passing merely because the mover had not left the start yet.
        EXPECT_NE(stopped, glm::vec3(0.0f));
        EXPECT_FALSE(mover->IsHopping());
        EXPECT_EQ(LiveTweens(), 0u) << "the waiting move is killed too";
    }
}

TEST_F(MoveBetweenPointsTest, ActivatingAgainRestartsTheHoppingInsteadOfAddingASecondHopper) {
    AddPoint({5, 0, 0});
    AddPoint({-5, 0, 0});
    mover->Activate();
    mover->Activate();
    // A second hopper beside the first would give four live tweens and not two.
    EXPECT_EQ(LiveTweens(), 2u) << "one turn and one waiting move";
    EXPECT_EQ(mover->HopCount(), 1);
}

TEST_F(MoveBetweenPointsTest, AutoStartBeginsHoppingWhenTheObjectFirstComesAlive) {
    engine::SceneObject& object = scene().CreateObject("Chick");
    // Switched off before the component is added, so autoStart and the points are in place by the
    // time the object first becomes active.
    object.SetActive(false);
    auto* hopper = object.AddComponent<game::MoveBetweenPoints>();
    hopper->autoStart = true;
    hopper->moveSpeed = 20.0f;
    hopper->LoadPoints(points);
    AddPoint({3, 0, 0});
    EXPECT_FALSE(hopper->IsHopping());
    object.SetActive(true);
    StepSeconds(2.0);
    EXPECT_TRUE(Near(object.GetTransform().Position(), {3, 0, 0}, 1e-4f));
}

}  // namespace
