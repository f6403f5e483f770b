/*
 * Checks point sampling, path finding and area masks against levels baked for each test. A test
 * adds its walls or area volumes first, then calls Build, then queries the mesh that build made
 * current. The expected numbers follow from the fixture's ground, whose top is at height 0 and
 * whose edges lie at 20 m either way. Failure comes back as a value: an empty optional, an Invalid
 * path without corners, a zero mask or an index of -1.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "NavFixture.h"
#include "engine/nav/NavigationService.h"

namespace {

using nav_test::NavFixture;

class NavQueryTest : public NavFixture {};

struct SampleCase {
    const char* name;
    glm::vec3 point;
    float maxDistance;
    bool hits;
};

TEST_F(NavQueryTest, SamplePositionFindsTheNearestPointWithinTheDistanceOnly) {
    ASSERT_TRUE(Build());
    const SampleCase cases[] = {
        {"just above the ground", {3.0f, 0.5f, 4.0f}, 1.0f, true},
        {"three metres up, reach of four", {3.0f, 3.0f, 4.0f}, 4.0f, true},
        {"three metres up, reach of two", {3.0f, 3.0f, 4.0f}, 2.0f, false},
        {"beside the level, within reach", {21.5f, 0.0f, 0.0f}, 3.0f, true},
        {"far beside the level", {30.0f, 0.0f, 0.0f}, 3.0f, false},
        {"zero reach, a metre up", {0.0f, 1.0f, 0.0f}, 0.0f, false},
        {"negative reach", {0.0f, 0.0f, 0.0f}, -1.0f, false},
        {"not a number", {std::nanf(""), 0.0f, 0.0f}, 5.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<engine::NavHit> hit = nav().SamplePosition(c.point, c.maxDistance);
        // Reach is measured in three dimensions: a point 3 m up is found with a reach of 4 but not
        // of 2. At x = 21.5 the ground's edge is 1.5 m away and within 3, while at x = 30 it is 10
        // m away.
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_LE(hit->distance, c.maxDistance);
            EXPECT_NEAR(hit->distance, glm::distance(hit->position, c.point), 1e-4f);
            // The baked surface only approximates the ground, so its height may be off by up to a
            // quarter of a metre.
            EXPECT_NEAR(hit->position.y, 0.0f, 0.25f);
            EXPECT_LE(std::abs(hit->position.x), 20.0f);
        }
    }
    // Bad input has to be reported as well as answered with no hit. The check comes after the
    // loop, so one report from the whole table satisfies it.
    EXPECT_TRUE(world.GetLog().HasCaptured("distance of 0 or more"));
}

TEST_F(NavQueryTest, PathGoesAroundAWallInTheGeometry) {
    // A wall across the middle, open at both ends.
    AddBox("Wall", glm::vec3(0.0f, 1.5f, 0.0f), glm::vec3(2.0f, 3.0f, 24.0f));
    ASSERT_TRUE(Build());
    const glm::vec3 from(-8.0f, 0.0f, 0.0f);
    const glm::vec3 to(8.0f, 0.0f, 0.0f);
    const engine::NavPath path = nav().CalculatePath(from, to);
    ASSERT_EQ(path.status, engine::NavPathStatus::Complete);
    // Start and end alone would be a straight line; going round the wall takes at least one corner
    // between them.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(glm::distance(path.corners.front(), from), 0.0f, 0.3f);
    EXPECT_NEAR(glm::distance(path.corners.back(), to), 0.0f, 0.3f);
    // The direct line is 16 m. Passing an end of the wall at z = 12 takes two legs of sqrt(64 +
    // 144), about 14.4 m each, so the length must exceed 28.8 less 1 m of tolerance.
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const glm::vec3 a = path.corners[i - 1];
        const glm::vec3 b = path.corners[i];
        length += glm::distance(a, b);
        // Samples each segment at 21 points. Even a straight 16 m segment would be sampled every
        // 0.8 m, too densely to step over the 2 m thick wall unnoticed.
        for (int s = 0; s <= 20; ++s) {
            const glm::vec3 p = glm::mix(a, b, static_cast<float>(s) / 20.0f);
            EXPECT_FALSE(std::abs(p.x) < 1.0f && std::abs(p.z) < 12.0f)
                << "segment " << i << " passes through the wall at (" << p.x << ", " << p.z << ")";
        }
    }
    // Around the end of the wall rather than straight through it.
    EXPECT_GT(length, 2.0f * std::sqrt(8.0f * 8.0f + 12.0f * 12.0f) - 1.0f);
}

TEST_F(NavQueryTest, APathIntoAReusedBufferMatchesAndAFailedOneLeavesItEmpty) {
    AddBox("Wall", glm::vec3(0.0f, 1.5f, 0.0f), glm::vec3(2.0f, 3.0f, 24.0f));
    ASSERT_TRUE(Build());
    const glm::vec3 from(-8.0f, 0.0f, 0.0f);
    const glm::vec3 to(8.0f, 0.0f, 0.0f);
    engine::NavPath reused;
    // This overload writes into the caller's path, so repeated queries can use the same object.
    nav().CalculatePath(from, to, engine::AllNavAreas, reused);
    const engine::NavPath fresh = nav().CalculatePath(from, to);
    EXPECT_EQ(reused.status, fresh.status);
    EXPECT_EQ(reused.corners, fresh.corners);
    // The buffer still holds the corners of the successful path here, which is what makes the
    // emptiness check below meaningful.
    nav().CalculatePath(glm::vec3(0.0f), glm::vec3(100.0f, 0.0f, 0.0f), engine::AllNavAreas, reused);
    EXPECT_EQ(reused.status, engine::NavPathStatus::Invalid);
    EXPECT_TRUE(reused.corners.empty()) << "no corners of the previous path are left";
}

TEST_F(NavQueryTest, PathBetweenPointsOffTheMeshIsInvalid) {
    ASSERT_TRUE(Build());
    const engine::NavPath path = nav().CalculatePath(glm::vec3(0.0f), glm::vec3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(path.status, engine::NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

// A strip of "Boss" area cuts the level in two.
class NavAreaTest : public NavFixture {
protected:
    // The volume reaches 10 m past the ground at both ends, so each route between the two sides
    // has to cross x from -2 to 2.
    NavAreaTest() { AddArea("Boss", glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(4.0f, 4.0f, 60.0f)); }
};

TEST_F(NavAreaTest, TheMaskKeepsPathsOutOfTheBossArea) {
    ASSERT_TRUE(Build());
    const int walkable = nav().AreaMask("Walkable");
    const int boss = nav().AreaMask("Boss");
    // An unknown area name yields a zero mask, which matches nothing, so both names must be known
    // before the masks are used.
    ASSERT_NE(walkable, 0);
    ASSERT_NE(boss, 0);
    const glm::vec3 from(-8.0f, 0.0f, 0.0f);
    const glm::vec3 to(8.0f, 0.0f, 0.0f);

    const engine::NavPath everywhere = nav().CalculatePath(from, to);
    EXPECT_EQ(everywhere.status, engine::NavPathStatus::Complete);

    const engine::NavPath outside = nav().CalculatePath(from, to, walkable);
    // The start is on permitted ground and only the goal is cut off, so the result is a path that
    // ends early and not an invalid one.
    EXPECT_EQ(outside.status, engine::NavPathStatus::Partial);
    ASSERT_FALSE(outside.corners.empty());
    for (const auto& corner : outside.corners) {
        // The strip's edge is at x = -2; 0.3 m of slack covers the coarseness of the baked border.
        EXPECT_LT(corner.x, -1.7f);
    }
}

TEST_F(NavAreaTest, SamplingHonoursTheMask) {
    ASSERT_TRUE(Build());
    const int bossIndex = nav().AreaIndex("Boss");
    const glm::vec3 inArena(0.5f, 0.5f, 3.0f);

    // A mask holds one bit per area index, so shifting by the index selects that area alone.
    const auto onBoss = nav().SamplePosition(inArena, 2.0f, 1 << bossIndex);
    ASSERT_TRUE(onBoss.has_value());
    EXPECT_EQ(onBoss->area, bossIndex);

    const auto offBoss = nav().SamplePosition(inArena, 5.0f, nav().AreaMask("Walkable"));
    // The nearest ground outside the strip is 1.5 m sideways and 0.5 m down, about 1.6 m away and
    // well within the reach of 5.
    ASSERT_TRUE(offBoss.has_value());
    EXPECT_EQ(offBoss->area, nav().AreaIndex("Walkable"));
    EXPECT_GT(std::abs(offBoss->position.x), 1.7f);

    // An empty mask permits no area, so nothing is found even with mesh in reach.
    EXPECT_FALSE(nav().SamplePosition(inArena, 5.0f, 0).has_value());
}

TEST_F(NavQueryTest, AnUnknownAreaNameHasNoBitAndIsReported) {
    EXPECT_EQ(nav().AreaMask("Lava"), 0);
    EXPECT_EQ(nav().AreaIndex("Lava"), -1);
    EXPECT_TRUE(world.GetLog().HasCaptured("no navigation area named 'Lava'"));
}

TEST_F(NavQueryTest, QueriesWithoutANavMeshFindNothing) {
    // Run both before the first build and after an unload, since the two states must answer alike.
    const auto findsNothing = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(nav().HasNavMesh());
        EXPECT_FALSE(nav().SamplePosition(glm::vec3(0.0f), 10.0f).has_value());
        EXPECT_EQ(nav().CalculatePath(glm::vec3(0.0f), glm::vec3(1.0f)).status,
                  engine::NavPathStatus::Invalid);
    };
    findsNothing("before any navmesh");
    ASSERT_TRUE(Build());
    nav().Meshes().Unload();
    findsNothing("once it is unloaded");
    // The key is the same as before, so the mesh comes back without a new bake.
    ASSERT_TRUE(Build());
    EXPECT_TRUE(nav().SamplePosition(glm::vec3(0.0f), 10.0f).has_value()) << "back from the cache";
}

}  // namespace
