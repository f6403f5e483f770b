#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"

namespace {

// Sphere casts meet primitives exactly: side and cap of a capsule, the edge of a turned box, a ball, the
// same shapes as parts of a body, and a start inside that is no hit.
class SphereCastTest : public testing_support::PhysicsFixture {
protected:
    void SetUp() override {
        engine::SceneObject& pill = scene().CreateObject("Pill");
        pill.GetTransform().SetPosition({0, 1, 10});
        auto* capsule = pill.AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 2.0f;
        Box("Turned", {5, 0.5f, 10}, {1, 1, 1}).GetTransform().SetEulerAngles({0, 45, 0});
        Sphere("Ball", {-5, 1, 10}, 0.5f);
        // A kinematic body of two parts.
        engine::BoxCollider& torso = Box("Torso", {10, 1, 10}, {1, 1, 1});
        Body(torso, true);
        engine::SceneObject& head = scene().CreateObject("Head", &torso.GetTransform());
        head.GetTransform().SetLocalPosition({0, 1, 0});
        head.AddComponent<engine::SphereCollider>()->radius = 0.3f;
        physics().SyncTransforms();
    }
    float CastDistance(const glm::vec3& from, const char* expected) {
        engine::RaycastHit hit;
        if (!physics().SphereCast(engine::Ray{from, {0, 0, 1}}, 0.25f, hit, 50.0f)) {
            return -1.0f;
        }
        EXPECT_EQ(hit.collider->Object().Name(), expected);
        EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-4f);
        EXPECT_NEAR(hit.point.z, from.z + hit.distance + 0.25f * -hit.normal.z, 1e-3f);
        return hit.distance;
    }
};

TEST_F(SphereCastTest, MeetsPrimitivesWhereTheGeometrySays) {
    EXPECT_NEAR(CastDistance({0, 1, 0}, "Pill"), 10 - 0.5f - 0.25f, 1e-3f);
    // Above the cylinder, on the top cap (cap centre at y = 1.5, combined radius 0.75).
    EXPECT_NEAR(CastDistance({0, 1.8f, 0}, "Pill"), 10 - std::sqrt(0.75f * 0.75f - 0.3f * 0.3f), 1e-3f);
    // The box turned 45 degrees shows an edge.
    EXPECT_NEAR(CastDistance({5, 0.5f, 0}, "Turned"), 10 - std::sqrt(0.5f) - 0.25f, 1e-3f);
    EXPECT_NEAR(CastDistance({-5, 1, 0}, "Ball"), 10 - 0.75f, 1e-3f);
    EXPECT_NEAR(CastDistance({10, 1, 0}, "Torso"), 10 - 0.5f - 0.25f, 1e-3f);
    EXPECT_NEAR(CastDistance({10, 2, 0}, "Head"), 10 - 0.55f, 1e-3f);
    // Beside everything.
    EXPECT_LT(CastDistance({2.5f, 1, 0}, ""), 0.0f);
}

TEST_F(SphereCastTest, AllHitsComeNearestFirstAndAStartInsideIsNoHit) {
    std::vector<engine::RaycastHit> hits;
    EXPECT_EQ(physics().SphereCastAll(engine::Ray{{-20, 1.2f, 10}, {1, 0, 0}}, 0.25f, hits, 40.0f), 4);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "Ball");
    EXPECT_EQ(hits[1].collider->Object().Name(), "Pill");
    EXPECT_EQ(hits[2].collider->Object().Name(), "Turned");
    EXPECT_EQ(hits[3].collider->Object().Name(), "Torso");
    engine::RaycastHit hit;
    EXPECT_FALSE(physics().SphereCast(engine::Ray{{-5, 1, 10}, {0, 0, 1}}, 0.25f, hit, 5.0f));
}

}  // namespace
