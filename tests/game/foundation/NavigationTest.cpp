/*
 * Checks the nearest-item searches and the view-angle test. The searches accept transforms,
 * components held by reference or by pointer, and plain positions, for which they return an index.
 * The scene objects differ only in where they are placed, so results are compared by address. The
 * view tests measure the angle between the viewer's forward axis and the direction to the target.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/Navigation.h"
#include "support/WorldFixture.h"

namespace {

namespace Navigation = game::Navigation;

class Marker : public engine::Component {};

class NavigationTest : public testing_support::WorldFixture {
protected:
    engine::Transform& Place(const glm::vec3& position) {
        engine::SceneObject& object = scene().CreateObject("Marker");
        object.GetTransform().SetPosition(position);
        return object.GetTransform();
    }
};

TEST_F(NavigationTest, NearestTransformBySquaredDistance) {
    engine::Transform& far = Place({10, 0, 0});
    engine::Transform& near = Place({0, 0, 3});
    engine::Transform& middle = Place({0, 5, 0});
    const std::vector<engine::Transform*> items{&far, &near, &middle};
    // Squared distances from the origin are 100, 9 and 25. From (9, 0, 0) they become 1, 90 and
    // 106, so the answer flips to the first item.
    EXPECT_EQ(Navigation::GetNearest(items, glm::vec3(0.0f)), &near);
    EXPECT_EQ(Navigation::GetNearest(items, glm::vec3(9, 0, 0)), &far);
    engine::Transform& probe = Place({0, 4, 0});
    EXPECT_EQ(Navigation::GetNearest(items, probe), &middle);
}

// The same pair is searched in both orders, which shows that list order breaks the tie and not the
// position.
TEST_F(NavigationTest, EqualDistancesKeepTheEarlierItem) {
    engine::Transform& left = Place({-2, 0, 0});
    engine::Transform& right = Place({2, 0, 0});
    EXPECT_EQ(Navigation::GetNearest(std::vector<engine::Transform*>{&left, &right}, glm::vec3(0.0f)), &left);
    EXPECT_EQ(Navigation::GetNearest(std::vector<engine::Transform*>{&right, &left}, glm::vec3(0.0f)),
              &right);
}

TEST_F(NavigationTest, NothingToChooseFromGivesNothing) {
    EXPECT_EQ(Navigation::GetNearest(std::vector<engine::Transform*>{}, glm::vec3(0.0f)), nullptr);
    // A null entry is passed over, leaving no candidate.
    EXPECT_EQ(Navigation::GetNearest(std::vector<engine::Transform*>{nullptr}, glm::vec3(0.0f)), nullptr);
    // Index 0 is a valid answer for positions, so "nothing" is an empty optional.
    EXPECT_FALSE(Navigation::GetNearest(std::vector<glm::vec3>{}, glm::vec3(0.0f)).has_value());
}

TEST_F(NavigationTest, NearestComponentSkipsDestroyedOnes) {
    auto* gone = Place({1, 0, 0}).Object().AddComponent<Marker>();
    auto* kept = Place({4, 0, 0}).Object().AddComponent<Marker>();
    std::vector<engine::Ref<Marker>> markers{engine::Ref<Marker>(gone), engine::Ref<Marker>(kept)};
    EXPECT_EQ(Navigation::GetNearest(markers, glm::vec3(0.0f)), gone);
    // No step follows the destroy: the nearer entry is still in the list but has to be skipped at
    // once.
    gone->Object().Destroy();
    EXPECT_EQ(Navigation::GetNearest(markers, glm::vec3(0.0f)), kept);
    const std::vector<Marker*> raw{kept};
    EXPECT_EQ(Navigation::GetNearest(raw, glm::vec3(0.0f)), kept);
}

TEST_F(NavigationTest, NearestUsesWorldPositions) {
    engine::Transform& parent = Place({100, 0, 0});
    engine::Transform& child = Place({0, 0, 0});
    child.SetParent(&parent, false);
    // The child ends up at world x = 100 - 99 = 1, nearer than the other at 2. Judged by its local
    // position, 99 away, it would lose.
    child.SetLocalPosition({-99, 0, 0});
    engine::Transform& other = Place({2, 0, 0});
    EXPECT_EQ(Navigation::GetNearest(std::vector<engine::Transform*>{&other, &child}, glm::vec3(0.0f)),
              &child);
}

TEST_F(NavigationTest, NearestPositionIndex) {
    const std::vector<glm::vec3> points{{5, 0, 0}, {1, 1, 0}, {0, 0, -1}, {1, 0, 0}};
    // Squared distances are 25, 2, 1 and 1; the tie between indices 2 and 3 goes to the earlier.
    EXPECT_EQ(Navigation::GetNearest(points, glm::vec3(0.0f)), 2u);
    EXPECT_EQ(Navigation::GetNearest(points, glm::vec3(6, 0, 0)), 0u);
}

TEST_F(NavigationTest, InViewComparesTheAngleInRadians) {
    engine::Transform& viewer = Place({0, 0, 0});
    // +Z is forward; turn the viewer to face +X.
    viewer.SetRotation(glm::angleAxis(std::numbers::pi_v<float> / 2.0f, glm::vec3(0, 1, 0)));
    const float quarter = std::numbers::pi_v<float> / 4.0f;
    EXPECT_TRUE(Navigation::InView(viewer, glm::vec3(10, 0, 0), 0.1f));
    // The limit applies to each side of forward, so a quarter of pi (0.785) spans twice that in
    // total. The offset of 9 gives atan(0.9) = 0.733, inside; 11 gives atan(1.1) = 0.833, outside.
    EXPECT_TRUE(Navigation::InView(viewer, glm::vec3(10, 0, 9), quarter));
    EXPECT_FALSE(Navigation::InView(viewer, glm::vec3(10, 0, 11), quarter));
    EXPECT_FALSE(Navigation::InView(viewer, glm::vec3(0, 0, 10), quarter));
    // Straight behind is pi, about 3.14, which falls between the two limits of 3.0 and 3.2.
    EXPECT_FALSE(Navigation::InView(viewer, glm::vec3(-10, 0, 0), 3.0f));
    EXPECT_TRUE(Navigation::InView(viewer, glm::vec3(-10, 0, 0), 3.2f));
    engine::Transform& target = Place({3, 1, 0});
    // The target is atan(1/3) = 0.322 off forward, between the two limits.
    EXPECT_TRUE(Navigation::InView(viewer, target, 0.5f));
    EXPECT_FALSE(Navigation::InView(viewer, target, 0.3f));
}

TEST_F(NavigationTest, InViewIsStrictAndTreatsATargetOnTheViewerAsAhead) {
    engine::Transform& viewer = Place({0, 0, 0});
    // Exactly 90 degrees off is not inside a 90-degree view.
    EXPECT_FALSE(Navigation::InView(viewer, glm::vec3(1, 0, 0), std::numbers::pi_v<float> / 2.0f));
    // A target at the viewer's own position has no direction, so its angle counts as 0. That is
    // below 0.01 but, the comparison being strict, not below 0.
    EXPECT_TRUE(Navigation::InView(viewer, glm::vec3(0, 0, 0), 0.01f));
    EXPECT_FALSE(Navigation::InView(viewer, glm::vec3(0, 0, 0), 0.0f));
}

}  // namespace
