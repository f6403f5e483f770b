/*
 * Checks ray, sphere and box queries against shapes placed so that each distance can be worked out
 * by hand. The table cases share one test body, which picks the query by kind and compares the
 * result with the row. The tests after it reuse the same scene for lists of hits, overlaps, bad
 * input and removed colliders, and the last two build their own shapes for meshes, scaling and
 * capsules. Nothing is stepped: a transform sync is enough before querying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace {

using engine::QueryTriggerInteraction;

constexpr int EnemyLayer = 6;
// A mask has one bit per layer, here 1 << 6 = 64. The -1 used in the table has all bits set and so
// takes in every layer.
constexpr int EnemyMask = 1 << EnemyLayer;
constexpr int DefaultMask = 1;

enum class Kind { Ray, Sphere, Box };

// Rows fill the fields by position, so a new field or a changed order means editing each row. In a
// row that expects no hit, the name and hit distance are not read.
struct QueryCase {
    const char* name;
    Kind kind;
    glm::vec3 origin;
    glm::vec3 direction;
    float distance;
    int mask;
    QueryTriggerInteraction triggers;
    float size;    // sphere radius or box half extent
    float boxYaw;  // degrees, box casts only
    bool hit;
    const char* expected;  // object name of the hit
    float hitDistance;
};

// Known geometry: a floor whose top is y = 0; an enemy-layer wall 1 m thick whose near face is at z = 5; a
// trigger ball of radius 1 at (0, 1, -5); a pole 0.2 m wide at x = 4.
class QueryTable : public testing_support::PhysicsFixture, public ::testing::WithParamInterface<QueryCase> {
protected:
    // Runs anew for each row and each test, so a test may disable or destroy shapes without
    // affecting the others.
    void SetUp() override {
        Ground();
        Box("Wall", {0, 2, 5.5f}, {10, 4, 1}, EnemyLayer);
        Sphere("Trigger", {0, 1, -5}, 1.0f).isTrigger = true;
        Box("Pole", {4, 2, 0}, {0.2f, 4, 0.2f});
        // Hands the placed shapes to the physics world, since no step will do it.
        physics().SyncTransforms();
    }
};

TEST_P(QueryTable, FindsWhatTheGeometrySays) {
    const QueryCase& c = GetParam();
    engine::RaycastHit hit;
    bool found = false;
    switch (c.kind) {
        case Kind::Ray:
            found =
                physics().Raycast(engine::Ray{c.origin, c.direction}, hit, c.distance, c.mask, c.triggers);
            break;
        case Kind::Sphere:
            found = physics().SphereCast(engine::Ray{c.origin, c.direction}, c.size, hit, c.distance, c.mask,
                                         c.triggers);
            break;
        // The single size makes a cube of half extents, and the yaw turns it about the vertical
        // axis.
        case Kind::Box:
            found =
                physics().BoxCast(c.origin, glm::vec3(c.size), c.direction, hit,
                                  engine::Transform::Euler({0, c.boxYaw, 0}), c.distance, c.mask, c.triggers);
            break;
    }
    // Stops here on a mismatch, because the checks below depend on which way it went.
    ASSERT_EQ(found, c.hit);
    if (!c.hit) {
        // A miss has to leave the fresh hit without a collider.
        EXPECT_EQ(hit.collider, nullptr);
        return;
    }
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->Object().Name(), c.expected);
    // Bullet rounds box corners by its collision margin (4 cm), so sweeps past an edge are a little late.
    EXPECT_NEAR(hit.distance, c.hitDistance, 0.03f);
    // Also holds for the row whose direction is 7 long.
    EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-3f);
}

const float Far = engine::Physics::Unlimited;
// The row using this setting on the trigger ball expects a hit, so the global default includes
// triggers.
const auto Global = QueryTriggerInteraction::UseGlobal;
const auto Ignore = QueryTriggerInteraction::Ignore;
const auto Collide = QueryTriggerInteraction::Collide;

INSTANTIATE_TEST_SUITE_P(
    Geometry, QueryTable,
    ::testing::Values(
        QueryCase{
            "RayDownHitsFloor", Kind::Ray, {0, 5, 0}, {0, -1, 0}, Far, -1, Global, 0, 0, true, "Ground", 5},
        QueryCase{"RayTooShort", Kind::Ray, {0, 5, 0}, {0, -1, 0}, 4.9f, -1, Global, 0, 0, false, "", 0},
        QueryCase{"RayUpMisses", Kind::Ray, {0, 5, 0}, {0, 1, 0}, Far, -1, Global, 0, 0, false, "", 0},
        QueryCase{"RayHitsWall", Kind::Ray, {0, 1, 0}, {0, 0, 1}, Far, -1, Global, 0, 0, true, "Wall", 5},
        QueryCase{
            "UnnormalisedDirection", Kind::Ray, {0, 1, 0}, {0, 0, 7}, Far, -1, Global, 0, 0, true, "Wall", 5},
        QueryCase{
            "MaskSkipsWall", Kind::Ray, {0, 1, 0}, {0, 0, 1}, Far, DefaultMask, Global, 0, 0, false, "", 0},
        QueryCase{
            "MaskKeepsWall", Kind::Ray, {0, 1, 0}, {0, 0, 1}, Far, EnemyMask, Global, 0, 0, true, "Wall", 5},
        QueryCase{"TriggerHitByDefault",
                  Kind::Ray,
                  {0, 1, 0},
                  {0, 0, -1},
                  Far,
                  -1,
                  Global,
                  0,
                  0,
                  true,
                  "Trigger",
                  4},
        QueryCase{"TriggerIgnored", Kind::Ray, {0, 1, 0}, {0, 0, -1}, Far, -1, Ignore, 0, 0, false, "", 0},
        QueryCase{
            "TriggerCollide", Kind::Ray, {0, 1, 0}, {0, 0, -1}, Far, -1, Collide, 0, 0, true, "Trigger", 4},
        // A ray passing 0.3 m beside the pole misses; a sphere of 0.5 touches it 0.3 m earlier than its
        // centre would.
        QueryCase{"RayBesidePole",
                  Kind::Ray,
                  {0, 1, 0.4f},
                  {1, 0, 0},
                  Far,
                  DefaultMask,
                  Global,
                  0,
                  0,
                  false,
                  "",
                  0},
        QueryCase{"SphereGrazesPole",
                  Kind::Sphere,
                  {0, 1, 0.4f},
                  {1, 0, 0},
                  Far,
                  DefaultMask,
                  Global,
                  0.5f,
                  0,
                  true,
                  "Pole",
                  3.9f - std::sqrt(0.25f - 0.09f)},
        QueryCase{"SphereHitsWallEarly",
                  Kind::Sphere,
                  {0, 1, 0},
                  {0, 0, 1},
                  Far,
                  -1,
                  Global,
                  0.5f,
                  0,
                  true,
                  "Wall",
                  4.5f},
        QueryCase{"SphereMaskSkipsWall",
                  Kind::Sphere,
                  {0, 1, 0},
                  {0, 0, 1},
                  10,
                  DefaultMask,
                  Global,
                  0.5f,
                  0,
                  false,
                  "",
                  0},
        // A cube of half extent 0.5 reaches the wall at 4.5; turned 45 degrees its corner reaches 0.207
        // sooner.
        QueryCase{
            "BoxHitsWall", Kind::Box, {0, 2, 0}, {0, 0, 1}, Far, -1, Global, 0.5f, 0, true, "Wall", 4.5f},
        QueryCase{"TurnedBoxHitsSooner",
                  Kind::Box,
                  {0, 2, 0},
                  {0, 0, 1},
                  Far,
                  -1,
                  Global,
                  0.5f,
                  45,
                  true,
                  "Wall",
                  5.0f - std::sqrt(0.5f)},
        QueryCase{"BoxMaskMisses",
                  Kind::Box,
                  {0, 2, 0},
                  {0, 0, 1},
                  10,
                  DefaultMask,
                  Global,
                  0.5f,
                  0,
                  false,
                  "",
                  0}),
    [](const ::testing::TestParamInfo<QueryCase>& caseInfo) { return std::string(caseInfo.param.name); });

// TEST_F runs this once, outside the table, so it must not call GetParam().
TEST_F(QueryTable, RaycastAllReportsEveryColliderNearestFirst) {
    std::vector<engine::RaycastHit> hits;
    // From behind the trigger ball through it and on to the wall.
    const int count = physics().RaycastAll(engine::Ray{{0, 1, -10}, {0, 0, 1}}, hits, Far, -1, Collide);
    // The ray starts at z = -10, meets the ball at -6 and the wall at 5: distances 4 and 15.
    // Passing into the ball and out again counts as one hit.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(hits[0].collider->Object().Name(), "Trigger");
    EXPECT_NEAR(hits[0].distance, 4.0f, 0.02f);
    EXPECT_EQ(hits[1].collider->Object().Name(), "Wall");
    EXPECT_NEAR(hits[1].distance, 15.0f, 0.02f);
    // The filled vector is passed in again, and the result is 1, not 3: old hits don't count.
    EXPECT_EQ(physics().RaycastAll(engine::Ray{{0, 1, -10}, {0, 0, 1}}, hits, Far, -1, Ignore), 1);
}

TEST_F(QueryTable, OverlapsFindTouchingCollidersOnce) {
    std::vector<engine::Collider*> found;
    // Touches the floor and the trigger ball, not the wall.
    EXPECT_EQ(physics().OverlapSphere({0, 0.5f, -3.5f}, 1.0f, found), 2);
    EXPECT_EQ(physics().OverlapSphere({0, 0.5f, -3.5f}, 1.0f, found, -1, Ignore), 1);
    // With triggers ignored, the list holds the floor alone, whatever the previous call left in
    // it.
    EXPECT_EQ(found[0]->Object().Name(), "Ground");
    EXPECT_EQ(physics().OverlapSphere({0, 10, 0}, 1.0f, found), 0);
    // A thin box 0.35 m from the pole's side misses it straight, and reaches it turned 45 degrees.
    const glm::vec3 half(1.0f, 0.5f, 0.05f);
    EXPECT_EQ(physics().OverlapBox({2.75f, 2, 0}, half, found, glm::quat(1, 0, 0, 0), DefaultMask), 0);
    // Unturned, this box would lie at z 0.55 to 0.65 and pass the pole, which ends at 0.1. Turned,
    // its far end swings to about x = 3.91, z = -0.11, and with its thickness a corner enters the
    // pole. A turn the other way would swing that end away, so the sign of the yaw is checked too.
    EXPECT_EQ(
        physics().OverlapBox({3.2f, 2, 0.6f}, half, found, engine::Transform::Euler({0, 45, 0}), DefaultMask),
        1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Object().Name(), "Pole");
}

// The downward rays from y = 5 would hit the floor with good arguments, so the one bad value in
// each call is what must stop it.
TEST_F(QueryTable, BadInputHitsNothing) {
    engine::RaycastHit hit;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<engine::RaycastHit> hits;
    std::vector<engine::Collider*> found;
    EXPECT_FALSE(physics().Raycast(engine::Ray{{0, 5, 0}, {0, 0, 0}}, hit));
    EXPECT_FALSE(physics().Raycast(engine::Ray{{0, 5, 0}, {0, -1, 0}}, hit, -1.0f));
    // NaN needs its own cases: every ordered comparison with it is false, so a plain test for a
    // negative distance lets it through.
    EXPECT_FALSE(physics().Raycast(engine::Ray{{0, 5, 0}, {0, -1, 0}}, hit, nan));
    EXPECT_FALSE(physics().Raycast(engine::Ray{{nan, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_FALSE(physics().Raycast(engine::Ray{{0, 5, 0}, {nan, -1, 0}}, hit));
    EXPECT_FALSE(physics().SphereCast(engine::Ray{{0, 5, 0}, {0, -1, 0}}, -1.0f, hit));
    EXPECT_FALSE(physics().SphereCast(engine::Ray{{0, 5, 0}, {0, 0, 0}}, 0.5f, hit));
    // An all-zero quaternion is no rotation and can't be normalised.
    EXPECT_FALSE(physics().BoxCast({0, 5, 0}, glm::vec3(0.5f), {0, -1, 0}, hit, glm::quat(0, 0, 0, 0)));
    EXPECT_FALSE(physics().BoxCast({0, 5, 0}, glm::vec3(nan), {0, -1, 0}, hit));
    EXPECT_EQ(physics().RaycastAll(engine::Ray{{0, 5, 0}, {0, 0, 0}}, hits), 0);
    EXPECT_EQ(physics().SphereCastAll(engine::Ray{{0, 5, 0}, {0, -1, 0}}, 0.5f, hits, -3.0f), 0);
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, nan, found), 0);
    EXPECT_EQ(physics().OverlapBox({0, 0, 0}, glm::vec3(1), found, glm::quat(0, 0, 0, 0)), 0);
    // One hit is shared by the calls above, so this shows that none of them wrote a collider into
    // it.
    EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(QueryTable, DisabledAndDestroyedCollidersAreNotHit) {
    engine::RaycastHit hit;
    engine::SceneObject& wall = *scene().Find("Wall");
    wall.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(physics().Raycast(engine::Ray{{0, 1, 0}, {0, 0, 1}}, hit));
    // Enabling brings the wall back for the very next query, with no sync or step between.
    wall.GetComponent<engine::BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(physics().Raycast(engine::Ray{{0, 1, 0}, {0, 0, 1}}, hit));
    wall.Destroy();  // gone for queries at once, though freed only at the end of the frame
    EXPECT_FALSE(physics().Raycast(engine::Ray{{0, 1, 0}, {0, 0, 1}}, hit));
}

// Starts without the table's shapes, so a ray can meet just what the test itself places.
class MeshQuery : public testing_support::PhysicsFixture {};

TEST_F(MeshQuery, DegenerateTrianglesAreSkippedWithAWarning) {
    engine::SceneObject& object = scene().CreateObject("Ramp");
    auto* mesh = object.AddComponent<engine::MeshCollider>();
    // One good quad (two triangles) of 10 x 10 at y = 0, one collapsed triangle and one out of range.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {1, 0, 1}},
                  {0, 2, 1, 0, 3, 2, 4, 4, 4, 0, 1, 9});
    physics().SyncTransforms();
    // Twelve indices make four triangles. 4, 4, 4 has no area, and 9 is beyond the five vertices,
    // which leaves the quad's two.
    EXPECT_EQ(mesh->TriangleCount(), 2);
    EXPECT_TRUE(world.GetLog().HasCaptured("skipped 2"));
    engine::RaycastHit hit;
    // Comes down at x = z, on the diagonal the two triangles share, so a gap along that seam would
    // show up as a miss.
    ASSERT_TRUE(physics().Raycast(engine::Ray{{1, 3, 1}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    // One metre past the quad's edge at x = 5.
    EXPECT_FALSE(physics().Raycast(engine::Ray{{6, 3, 1}, {0, -1, 0}}, hit));
}

TEST_F(MeshQuery, ScaleAndCentreFollowTheTransform) {
    auto& box = Box("Scaled", {0, 0, 0}, {1, 1, 1});
    // In local space, so the scale applies to it as well: 1 * 2 = 2, and half the scaled size adds
    // 1.
    box.center = {0, 1, 0};
    box.GetTransform().SetLocalScale({2, 2, 2});
    // The reference return type matters: without it the lambda would return a copy, and the
    // address compared below would not be the component's.
    auto& capsule = [&]() -> engine::CapsuleCollider& {
        engine::SceneObject& object = scene().CreateObject("Capsule");
        object.GetTransform().SetPosition({10, 0, 0});
        auto* c = object.AddComponent<engine::CapsuleCollider>();
        c->radius = 0.5f;
        // Height includes the round ends, so half of it, 1.5, is the whole reach from the centre:
        // 10 + 1.5 = 11.5. Standing upright, the capsule would be met at 10.5 instead.
        c->height = 3.0f;
        c->direction = engine::CapsuleCollider::Axis::X;
        return *c;
    }();
    physics().SyncTransforms();
    engine::RaycastHit hit;
    // The scaled centre is at y = 2 and the box reaches y = 3.
    ASSERT_TRUE(physics().Raycast(engine::Ray{{0, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    // Lying along X, the capsule's end is 1.5 m from its centre.
    ASSERT_TRUE(physics().Raycast(engine::Ray{{20, 0, 0}, {-1, 0, 0}}, hit));
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_NEAR(hit.point.x, 11.5f, 1e-3f);
}

}  // namespace
