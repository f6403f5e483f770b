/*
 * Checks a search limited to a cone: a radius around a point plus an opening angle about a forward
 * direction. The first tests cover the angle and rotation helpers without a scene. The others
 * place a looker in the shared fixture and change its angle, radius and heading to see which
 * markers stay in view. A target counts when its angle from forward is at most half the opening.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FinderFixture.h"
#include "GlmAssertions.h"
#include "game/foundation/InViewFinder.h"

namespace {

using game::InViewFinder;
using game::PickPlace;
using game::ViewUtility;
using game::test::Marker;
using game::test::VecNear;

TEST(InViewFinderAngle, IsTheDegreesBetweenForwardAndTheTarget) {
    struct Case {
        glm::vec3 target;
        float degrees;
    };
    // The last row puts the target on the viewer itself, where normalizing would divide by zero;
    // the answer is fixed at 90.
    const Case cases[] = {
        {{0, 0, 5}, 0}, {{5, 0, 5}, 45}, {{3, 0, 0}, 90}, {{0, 0, -2}, 180}, {{0, 0, 0}, 90},  // no direction
    };
    for (const Case& c : cases) {
        const float angle = InViewFinder::GetAngle(c.target, {0, 0, 0}, {0, 0, 1});
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.degrees, 1e-3f) << game::test::ToText(c.target);
    }
    // Rounding that pushes the cosine past 1 still gives 0, not NaN.
    EXPECT_NEAR(InViewFinder::GetAngle({0, 0, 3}, {0, 0, 0}, {0, 0, 1.0000001f}), 0.0f, 0.05f);
}

TEST(InViewFinderAngle, ViewRotationTurnsForwardAboutTheVertical) {
    // A positive angle turns +z towards +x, a negative one towards -x.
    EXPECT_TRUE(VecNear(ViewUtility::GetRotation({0, 0, 1}, 90), glm::vec3(1, 0, 0), 1e-5f));
    EXPECT_TRUE(VecNear(ViewUtility::GetRotation({0, 0, 1}, -90), glm::vec3(-1, 0, 0), 1e-5f));
    EXPECT_TRUE(VecNear(ViewUtility::GetRotation({1, 0, 0}, 180), glm::vec3(-1, 0, 0), 1e-5f));
    // The height is dropped.
    EXPECT_TRUE(VecNear(ViewUtility::GetRotation({0, 0.7f, 1}, 0), glm::vec3(0, 0, 1), 1e-6f));
}

// A looker at the origin, 1 m up, facing +z: the unit 5 m ahead (angle 0), the crate at about 38.7°
// off to the right, the zone right behind it.
class InViewFinderTest : public game::test::FinderFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, since it builds the unit, crate and zone these tests
        // look at.
        FinderFixture::SetUp();
        // The looker gets no collider and no marker, so it cannot turn up in its own results.
        looker = &scene().CreateObject("Looker");
        looker->GetTransform().SetPosition({0, 1, 0});
        finder.radius = 8;
        finder.angle = 90;
        finder.pickPlace = PickPlace::Parent;
        // The zone is a trigger, so it can be found only when queries include triggers.
        finder.triggerInteraction = engine::QueryTriggerInteraction::Collide;
    }
    const engine::Transform& eye() const { return looker->GetTransform(); }
    engine::SceneObject* looker = nullptr;
    InViewFinder finder;
};

TEST_F(InViewFinderTest, IsInViewUpToHalfTheOpening) {
    EXPECT_TRUE(finder.IsInView({0, 1, 5}, eye()));
    // The opening of 90 allows 45 to each side, and this point lies at exactly 45. The next one,
    // at about 46.1, is out.
    EXPECT_TRUE(finder.IsInView({5, 1, 5}, eye()));  // exactly on the edge
    EXPECT_FALSE(finder.IsInView({5.2f, 1, 5}, eye()));
    EXPECT_FALSE(finder.IsInView({0, 1, -5}, eye()));
}

TEST_F(InViewFinderTest, FindAllKeepsWhatIsInsideTheCone) {
    // The labels are sorted so that the checks do not depend on the order in which colliders are
    // found.
    auto labels = [](const std::vector<Marker*>& items) {
        std::vector<std::string> out;
        for (const Marker* item : items) {
            out.push_back(LabelOf(item));
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(labels(finder.FindAll<Marker>(physics(), eye())), (std::vector<std::string>{"crate", "unit"}));
    // Half of 60 is 30, which drops the crate at about 39 degrees.
    finder.angle = 60;
    EXPECT_EQ(labels(finder.FindAll<Marker>(physics(), eye())), (std::vector<std::string>{"unit"}));
    // After a half turn the zone is straight ahead and the unit and crate are behind.
    looker->GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(labels(finder.FindAll<Marker>(physics(), eye())), (std::vector<std::string>{"zone"}));
    // The zone's ball begins 4 from the looker, so it is now out of reach although its angle is
    // still 0.
    finder.radius = 3;
    EXPECT_TRUE(finder.FindAll<Marker>(physics(), eye()).empty());
}

TEST_F(InViewFinderTest, ClosestAngleWinsAndNothingWhenNoneIsInView) {
    EXPECT_EQ(LabelOf(finder.FindWithClosestAngle<Marker>(physics(), eye())), "unit");
    // Looking towards the crate.
    EXPECT_EQ(LabelOf(finder.FindWithClosestAngle<Marker>(physics(), {0, 1, 0},
                                                          glm::normalize(glm::vec3(4, -0.5f, 5)))),
              "crate");
    // Seen along -x, the unit and the zone are at 90 degrees and the crate is further round, all
    // beyond the 45 allowed.
    EXPECT_EQ(finder.FindWithClosestAngle<Marker>(physics(), {0, 1, 0}, {-1, 0, 0}), nullptr);
}

TEST_F(InViewFinderTest, OnEqualAnglesTheFirstFoundIsKept) {
    // Two marked posts mirrored about the looker's forward direction.
    Mark(Block("Left", {-2, 1, 3}, glm::vec3(0.4f)), "left");
    // Both posts are about 3.6 away and 33.7 degrees off forward, so they are in view and differ
    // only in side.
    Mark(Block("Right", {2, 1, 3}, glm::vec3(0.4f)), "right");
    physics().SyncTransforms();
    // The markers are on the posts themselves. The unit's torso has none of its own, so Self keeps
    // the unit out of the tie.
    finder.pickPlace = PickPlace::Self;
    // The zone is within this radius too, but it lies behind the looker and is dropped by its
    // angle.
    finder.radius = 4.5f;
    const auto inView = finder.FindAll<Marker>(physics(), eye());
    ASSERT_EQ(inView.size(), 2u);
    EXPECT_EQ(finder.FindWithClosestAngle<Marker>(physics(), eye()), inView[0]);
}

}  // namespace
