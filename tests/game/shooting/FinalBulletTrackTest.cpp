// The last-shot camera path: one waypoint per setting, on the bullet-to-target line at the clamped
// share of the way, offset in the frame that looks along that line.
#include <gtest/gtest.h>

#include "engine/camera/DollyPath.h"
#include "engine/core/SceneObject.h"
#include "game/shooting/FinalBulletTrackConfigurator.h"
#include "game/shooting/FinalBulletTrackSettings.h"
#include "support/WorldFixture.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct WaypointCase {
    float distanceNormalized;
    glm::vec3 offset;
    glm::vec3 expected;
};

// From the origin to (10, 0, 0): forward is +X, up is +Y, so right is -Z.
class FinalBulletWaypointTest : public testing::TestWithParam<WaypointCase> {};

TEST_P(FinalBulletWaypointTest, LiesOnTheClampedLinePlusTheOffsetInTheLookFrame) {
    const WaypointCase& c = GetParam();
    game::FinalBulletTrackSettings settings;
    settings.pointsSettings.push_back({c.distanceNormalized, c.offset});
    const auto points = game::FinalBulletWaypoints({0, 0, 0}, {10, 0, 0}, &settings);
    ASSERT_EQ(points.size(), 1u);
    ExpectNear(points[0], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalBulletWaypointTest,
    testing::Values(WaypointCase{0.0f, {0, 0, 0}, {0, 0, 0}}, WaypointCase{0.25f, {0, 0, 0}, {2.5f, 0, 0}},
                    WaypointCase{1.0f, {0, 0, 0}, {10, 0, 0}},
                    // Outside 0..1: never before the bullet, never past the target.
                    WaypointCase{-0.5f, {0, 0, 0}, {0, 0, 0}}, WaypointCase{1.7f, {0, 0, 0}, {10, 0, 0}},
                    // Offsets: x right, y up, z forward.
                    WaypointCase{0.5f, {1, 0, 0}, {5, 0, -1}}, WaypointCase{0.5f, {0, 2, 0}, {5, 2, 0}},
                    WaypointCase{0.5f, {0, 0, 3}, {8, 0, 0}}));

TEST(FinalBulletWaypoints, KeepTheSettingsOrderAndFollowATiltedLine) {
    game::FinalBulletTrackSettings settings;
    settings.pointsSettings = {{1.0f, {0, 0, 0}}, {0.0f, {0, 1, 0}}, {0.5f, {0, 0, 0}}};
    const glm::vec3 from{1, 2, 3};
    const glm::vec3 to{1, 8, 11};  // up and forward: the frame's up leans back
    const auto points = game::FinalBulletWaypoints(from, to, &settings);
    ASSERT_EQ(points.size(), 3u);
    ExpectNear(points[0], to);
    ExpectNear(points[2], (from + to) * 0.5f);
    // Up in the look frame is perpendicular to the line and still points upwards.
    const glm::vec3 up = points[1] - from;
    EXPECT_NEAR(glm::length(up), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(up, glm::normalize(to - from)), 0.0f, 1e-4f);
    EXPECT_GT(up.y, 0.0f);
}

TEST(FinalBulletWaypoints, NoSettingsOrNoPointsGiveNone) {
    EXPECT_TRUE(game::FinalBulletWaypoints({0, 0, 0}, {0, 0, 5}, nullptr).empty());
    game::FinalBulletTrackSettings empty;
    EXPECT_TRUE(game::FinalBulletWaypoints({0, 0, 0}, {0, 0, 5}, &empty).empty());
}

class FinalBulletTrackConfiguratorTest : public testing_support::WorldFixture {
protected:
    FinalBulletTrackConfiguratorTest() {
        // The path sits under a moved and turned parent, as the controller's copy does.
        engine::SceneObject& parent = scene().CreateObject("Controller");
        parent.GetTransform().SetPosition({5, 1, -2});
        parent.GetTransform().SetEulerAngles({0, 90, 0});
        engine::SceneObject& track = scene().CreateObject("Track", &parent.GetTransform());
        path = track.AddComponent<engine::DollyPath>();
        path->SetWaypoints({{0, 0, 0}, {1, 1, 1}});  // a stale shape from an earlier shot
        configurator = track.AddComponent<game::FinalBulletTrackConfigurator>();
        from = &scene().CreateObject("Bullet").GetTransform();
        to = &scene().CreateObject("HitPoint").GetTransform();
        from->SetPosition({0, 1, 0});
        to->SetPosition({0, 1, 20});
    }

    engine::DollyPath* path = nullptr;
    game::FinalBulletTrackConfigurator* configurator = nullptr;
    engine::Transform* from = nullptr;
    engine::Transform* to = nullptr;
};

TEST_F(FinalBulletTrackConfiguratorTest, RebuildsThePathInWorldPoints) {
    game::FinalBulletTrackSettings settings;
    settings.pointsSettings = {{0.0f, {2, 0, 0}}, {0.5f, {0, 1, 0}}, {1.0f, {-2, 0, 0}}};
    configurator->LoadSettings(&settings);
    configurator->Setup(*from, *to);
    ASSERT_EQ(configurator->Path(), path);
    ASSERT_EQ(path->WaypointCount(), 3);
    // Looking down +Z, right is +X.
    ExpectNear(path->PointAt(0.0f), {2, 1, 0});
    ExpectNear(path->PointAt(1.0f), {-2, 1, 20});
}

TEST_F(FinalBulletTrackConfiguratorTest, SettingsWithoutPointsLeaveAPathWithNoWaypoints) {
    game::FinalBulletTrackSettings settings;
    configurator->LoadSettings(&settings);
    configurator->Setup(*from, *to);
    EXPECT_EQ(path->WaypointCount(), 0);
}

}  // namespace
