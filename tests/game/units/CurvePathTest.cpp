/*
 * Checks distance queries along a curve path and tweened moves of a transform's local position.
 * The path tests lay a ten-unit line along X and query it through the abstract path pointer, so
 * wrapping and closest-point results can be read off as plain X values. The move tests start a
 * tween on the child of an offset parent, then step the simulated world to a moment where the move
 * should be part-way, finished or cut short. Both fixtures do their setup in the constructor,
 * before each test body runs.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "game/units/CurvePath.h"
#include "game/units/MoveTweenAnimation.h"
#include "support/WorldFixture.h"

namespace {

// Compares by straight-line distance, not per component, and a distance equal to the tolerance
// still passes.
bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 0.02f) {
    return glm::length(a - b) <= tolerance;
}

// A straight open path from (0, 0, 0) to (10, 0, 0).
class CurvePathTest : public testing_support::WorldFixture {
protected:
    CurvePathTest() {
        asset.SetPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, false, engine::BezierControlMode::Automatic);
        curve = scene().CreateObject("Path").AddComponent<game::CurvePath>();
        curve->path = &asset;
        path = curve;
    }

    // The component is given only a pointer to this asset, so the fixture holds the asset for the
    // length of the test.
    engine::BezierPath asset;
    game::CurvePath* curve = nullptr;
    game::APath* path = nullptr;  // used through the abstraction, as movers do
};

TEST_F(CurvePathTest, PointsAlongThePathByDistance) {
    EXPECT_NEAR(path->Length(), 10.0f, 0.01f);
    EXPECT_TRUE(Near(path->GetPointAtDistance(0.0f), {0, 0, 0}));
    EXPECT_TRUE(Near(path->GetPointAtDistance(2.5f), {2.5f, 0, 0}));
    EXPECT_TRUE(Near(path->GetPointAtDistance(9.99f), {9.99f, 0, 0}));
    // The path loops, so its full length is its start again (followers stop just short of it).
    EXPECT_TRUE(Near(path->GetPointAtDistance(10.0f), {0, 0, 0}));
    // Looks along the path.
    const glm::vec3 forward = path->GetRotationAtDistance(4.0f) * glm::vec3(0, 0, 1);
    EXPECT_TRUE(Near(forward, {1, 0, 0}, 1e-3f));
}

TEST_F(CurvePathTest, DistancesBeyondEitherEndWrapAround) {
    // On a length of 10, a distance of 12 wraps to 2 and -1 wraps to 9.
    EXPECT_TRUE(Near(path->GetPointAtDistance(12.0f), {2, 0, 0}));
    EXPECT_TRUE(Near(path->GetPointAtDistance(-1.0f), {9, 0, 0}));
}

TEST_F(CurvePathTest, ClosestPointAndDistanceOfAPositionOffThePath) {
    // The offsets in Y and Z are square to the line, so the nearest point to (3, 4, 1) keeps only
    // its X of 3, which is also its distance from the start.
    EXPECT_TRUE(Near(path->GetClosestPointOnPath({3, 4, 1}), {3, 0, 0}));
    EXPECT_NEAR(path->GetClosestDistanceAlongPath({3, 4, 1}), 3.0f, 0.02f);
    // Past the end: the end itself.
    EXPECT_TRUE(Near(path->GetClosestPointOnPath({15, 0, 0}), {10, 0, 0}));
}

TEST_F(CurvePathTest, WithoutAnAssetItIsAnEmptyPathAtTheOrigin) {
    // The asset is taken away after the component was made, so the queries have to cope with a
    // null asset at the time of the call. The results are compared exactly because they are plain
    // zeros.
    curve->path = nullptr;
    EXPECT_EQ(path->Length(), 0.0f);
    EXPECT_EQ(path->GetPointAtDistance(3.0f), glm::vec3(0.0f));
    EXPECT_EQ(path->GetClosestDistanceAlongPath({1, 2, 3}), 0.0f);
}

class MoveTweenAnimationTest : public testing_support::WorldFixture {
protected:
    MoveTweenAnimationTest() {
        parent = &scene().CreateObject("Parent");
        // The offset separates local from world space: a local position of (0, 2, 0) must show up
        // as (100, 2, 0) in the world.
        parent->GetTransform().SetPosition({100, 0, 0});
        part = &scene().CreateObject("Part", &parent->GetTransform());
    }
    engine::SceneObject* parent = nullptr;
    engine::SceneObject* part = nullptr;
};

TEST_F(MoveTweenAnimationTest, MovesTheLocalPositionOverTheDuration) {
    game::MoveTweenAnimation move{0.5f, false, engine::Ease::Linear};
    engine::Tween tween = move.Execute(part->GetTransform(), {0, 2, 0});
    // Half of the 0.5 s has passed, so a linear move of 2 units stands at 1. The tolerance allows
    // for time advancing in whole frames.
    StepSeconds(0.25);
    EXPECT_TRUE(Near(part->GetTransform().LocalPosition(), {0, 1, 0}, 0.05f));
    // The total is now 0.55 s, just past the end. The target must be reached exactly, with no
    // overshoot left from the last frame.
    StepSeconds(0.3);
    EXPECT_EQ(part->GetTransform().LocalPosition(), glm::vec3(0, 2, 0));
    EXPECT_TRUE(Near(part->GetTransform().Position(), {100, 2, 0}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(MoveTweenAnimationTest, SpeedBasedMovesAtDurationUnitsPerSecond) {
    // With the speed flag set, the 4 is units per second: 8 units take 2 s, so the part stands at
    // 4 after one second and has arrived after 2.1 s.
    game::MoveTweenAnimation move{4.0f, true, engine::Ease::Linear};
    engine::Tween tween = move.Execute(part->GetTransform(), {8, 0, 0});
    StepSeconds(1.0);
    EXPECT_TRUE(Near(part->GetTransform().LocalPosition(), {4, 0, 0}, 0.1f));
    StepSeconds(1.1);
    EXPECT_EQ(part->GetTransform().LocalPosition(), glm::vec3(8, 0, 0));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(MoveTweenAnimationTest, TheEaseShapesTheMove) {
    game::MoveTweenAnimation move{1.0f, false, engine::Ease::EaseInQuad};
    move.Execute(part->GetTransform(), {10, 0, 0});
    StepSeconds(0.5);
    // Quadratic in: a quarter of the way at half time.
    EXPECT_NEAR(part->GetTransform().LocalPosition().x, 2.5f, 0.2f);
}

TEST_F(MoveTweenAnimationTest, TheTweenDiesWithTheMovedObject) {
    game::MoveTweenAnimation move{1.0f, false, engine::Ease::Linear};
    engine::Tween tween = move.Execute(part->GetTransform(), {10, 0, 0});
    // The one-second move is still under way when its object goes, so the tween ends because of
    // the destruction and not because it finished.
    Step(3);
    part->Destroy();
    Step();
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
