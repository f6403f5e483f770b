/*
 * Checks the geometry and parenting of transforms: how local values combine into a world pose,
 * what a change of parent preserves, and how angles map to directions. Tests set values on small
 * hierarchies and read the results straight away, with no step of the world needed. Vectors are
 * compared with a tolerance because rotations leave rounding errors.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

using engine::Transform;

// Each component must be within eps by itself. A failure is reported at this helper's line, so the
// printed values help to find the call.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

class TransformTest : public testing_support::WorldFixture {};

TEST_F(TransformTest, WorldPoseComposesThroughParentsAndFollowsChanges) {
    Transform& parent = scene().CreateObject("P").GetTransform();
    Transform& child = scene().CreateObject("C", &parent).GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {12, 0, 0});  // +Z turned 90 degrees about Y is +X, scaled by 2
    ExpectNear(child.Forward(), {1, 0, 0});
    parent.SetLocalPosition({0, 5, 0});
    ExpectNear(child.Position(), {2, 5, 0});  // the cached matrix was invalidated
}

TEST_F(TransformTest, SetParentKeepsWorldPoseUnlessAskedNotTo) {
    Transform& parent = scene().CreateObject("P").GetTransform();
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 45, 0});
    Transform& thing = scene().CreateObject("T").GetTransform();
    thing.SetPosition({5, 5, 5});
    // The default keeps the world position, so the local one is recomputed. Passing false, as
    // below, keeps the local values and lets the object move in the world.
    thing.SetParent(&parent);
    ExpectNear(thing.Position(), {5, 5, 5});
    Transform& other = scene().CreateObject("O").GetTransform();
    other.SetLocalPosition({1, 0, 0});
    other.SetParent(&parent, false);
    ExpectNear(other.LocalPosition(), {1, 0, 0});
    EXPECT_EQ(parent.ChildCount(), 2);
    EXPECT_EQ(parent.Find("O"), &other);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {45, 0, 0}, {350, 10, 5}, {30, 200, 0}};
    for (const glm::vec3& degrees : cases) {
        const glm::quat q = Transform::Euler(degrees);
        const glm::quat back = Transform::Euler(Transform::ToEuler(q));
        // A quaternion and its negative are the same rotation, so the absolute dot product is near
        // 1 when they match. Angles are not compared, because different triples can describe one
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f)
            << degrees.x << "," << degrees.y << "," << degrees.z;
    }
    // Pan then tilt: yaw about Y, pitch about X, applied Z, X, Y.
    ExpectNear(Transform::Euler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // A positive pitch tilts forward downwards: +Z ends up at -Y.
    ExpectNear(Transform::Euler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& eye = scene().CreateObject("Eye").GetTransform();
    eye.SetPosition({0, 1, 0});
    eye.LookAt({3, 1, 4});
    // The target minus the eye is (3, 0, 4), of length 5, so forward is (0.6, 0, 0.8).
    ExpectNear(eye.Forward(), glm::normalize(glm::vec3(3, 0, 4)));
    ExpectNear(eye.Up(), {0, 1, 0});
}

TEST_F(TransformTest, ParentCannotBecomeItsOwnDescendant) {
    Transform& a = scene().CreateObject("A").GetTransform();
    Transform& b = scene().CreateObject("B", &a).GetTransform();
    // The request is refused and both links stay as they were, since accepting it would close the
    // hierarchy into a loop.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

}  // namespace
