/*
 * Fires single rays into a shared scene of labelled markers and checks which marker the finder
 * picks, if any. A table-driven suite sets every finder option from one row and compares the label
 * of the result. A second fixture starts from common settings and covers the calls that fill in an
 * item or a point, aim at a transform, look down for a tag or just report a hit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "FinderFixture.h"
#include "GlmAssertions.h"
#include "game/foundation/RaycastFinder.h"

namespace {

using engine::LayerMask;
using engine::QueryTriggerInteraction;
using game::PickPlace;
using game::RaycastFinder;
using game::test::Marker;
using game::test::VecNear;

// One row of the table. Its name becomes part of the generated test name, so it has to be unique
// and use letters, digits or underscores.
struct RayCase {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float distance;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    PickPlace place;
    const char* expected;  // "" for nothing
};

class RaycastFinderTable : public game::test::FinderFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastFinderTable, FindsWhatTheGeometrySays) {
    const RayCase& c = GetParam();
    RaycastFinder finder;
    finder.distance = c.distance;
    finder.layerMask = c.mask;
    finder.triggerInteraction = c.triggers;
    finder.pickPlace = c.place;
    // Rows that use Global depend on this switch, so it is set here rather than left to a default.
    // TriggerByDefault then finds the zone, while TriggerIgnored overrides the switch and finds
    // nothing.
    physics().SetQueriesHitTriggers(true);
    EXPECT_EQ(LabelOf(finder.Find<Marker>(physics(), engine::Ray{c.origin, c.direction})), c.expected);
}

// Going North from here, the first surface is met at z = 4.5; the trigger zone lies to the South.
const glm::vec3 Start(0, 1, 0);
const glm::vec3 North(0, 0, 1);
const glm::vec3 South(0, 0, -1);
const LayerMask All = LayerMask::Everything();
constexpr auto Global = QueryTriggerInteraction::UseGlobal;

// The first four rows fire one identical ray and change just the pick place, so the label shows
// where the search went from the collider that was hit. ShortOfTheTarget stops at 4.4, just before
// the surface at 4.5. The last three rows pass a zero direction, a negative distance and a NaN
// direction, which must count as a miss.
INSTANTIATE_TEST_SUITE_P(
    Geometry, RaycastFinderTable,
    ::testing::Values(
        RayCase{"HitPicksFromTheParent", Start, North, 10, All, Global, PickPlace::Parent, "unit"},
        RayCase{"HitPicksFromTheChildren", Start, North, 10, All, Global, PickPlace::Children, "badge"},
        RayCase{"HitPicksFromTheBody", Start, North, 10, All, Global, PickPlace::AttachedRigidbody, "unit"},
        RayCase{"HitWithoutTheComponentOnSelf", Start, North, 10, All, Global, PickPlace::Self, ""},
        RayCase{"ShortOfTheTarget", Start, North, 4.4f, All, Global, PickPlace::Parent, ""},
        RayCase{"MaskLeavesTheEnemyOut", Start, North, 10, LayerMask::Of({"Default"}), Global,
                PickPlace::Parent, ""},
        RayCase{"EmptyMaskHitsNothing", Start, North, 10, LayerMask{}, Global, PickPlace::Parent, ""},
        RayCase{"StaticCrate", {4, 0.5f, 0}, North, 10, All, Global, PickPlace::Self, "crate"},
        RayCase{"TriggerByDefault", Start, South, 10, All, Global, PickPlace::Self, "zone"},
        RayCase{"TriggerIgnored", Start, South, 10, All, QueryTriggerInteraction::Ignore, PickPlace::Self,
                ""},
        RayCase{"TriggerHit", Start, South, 10, All, QueryTriggerInteraction::Collide, PickPlace::Self,
                "zone"},
        RayCase{"ZeroDirection", Start, glm::vec3(0), 10, All, Global, PickPlace::Parent, ""},
        RayCase{"NegativeDistance", Start, North, -5, All, Global, PickPlace::Parent, ""},
        RayCase{"NaNDirection", Start, glm::vec3(std::numeric_limits<float>::quiet_NaN()), 10, All, Global,
                PickPlace::Parent, ""}),
    [](const ::testing::TestParamInfo<RayCase>& param) { return std::string(param.param.name); });

class RaycastFinderTest : public game::test::FinderFixture {
protected:
    RaycastFinderTest() {
        finder.distance = 20;
        finder.pickPlace = PickPlace::Parent;
    }
    RaycastFinder finder;
};

TEST_F(RaycastFinderTest, TryFindOnAColliderWithoutTheComponentIsFalseAndEmpty) {
    finder.pickPlace = PickPlace::Self;
    // Starts as a real marker, so the null check below proves that a failed TryFind clears the
    // output.
    Marker* item = crate->GetComponent<Marker>();
    EXPECT_FALSE(finder.TryFind(physics(), engine::Ray{Start, North}, item));
    EXPECT_EQ(item, nullptr);
    finder.pickPlace = PickPlace::Parent;
    EXPECT_TRUE(finder.TryFind(physics(), engine::Ray{Start, North}, item));
    EXPECT_EQ(LabelOf(item), "unit");
}

TEST_F(RaycastFinderTest, FoundPointIsTheHitOrTheOrigin) {
    // No expected result contains 9, so a call that left the point untouched would be noticed.
    glm::vec3 point(9.0f);
    EXPECT_EQ(LabelOf(finder.Find<Marker>(physics(), Start, North, point)), "unit");
    EXPECT_TRUE(VecNear(point, glm::vec3(0, 1, 4.5f), 1e-3f));

    point = glm::vec3(9.0f);
    EXPECT_EQ(finder.Find<Marker>(physics(), Start, glm::vec3(1, 0, 0), point), nullptr);
    // A miss writes the world origin, not the ray's start at (0, 1, 0).
    EXPECT_TRUE(VecNear(point, glm::vec3(0.0f)));
    // A hit without the component still reports where it hit.
    finder.pickPlace = PickPlace::Self;
    EXPECT_EQ(finder.Find<Marker>(physics(), Start, North, point), nullptr);
    EXPECT_TRUE(VecNear(point, glm::vec3(0, 1, 4.5f), 1e-3f));
}

TEST_F(RaycastFinderTest, TowardsATargetAndStraightDownWithATag) {
    EXPECT_EQ(LabelOf(finder.Find<Marker>(physics(), glm::vec3(4, 0.5f, -3), crate->GetTransform())),
              "crate");
    // A target at the origin gives no direction.
    EXPECT_EQ(finder.Find<Marker>(physics(), crate->GetTransform().Position(), crate->GetTransform()),
              nullptr);

    // The ray drops from y = 3 onto the crate, whose marker sits on the hit object itself, so
    // Parent picking includes that object. The next call hits the same crate but asks for another
    // tag and gets nothing.
    EXPECT_EQ(LabelOf(finder.FindWithTag<Marker>(physics(), glm::vec3(4, 3, 5), "Enemy")), "crate");
    EXPECT_EQ(finder.FindWithTag<Marker>(physics(), glm::vec3(4, 3, 5), "Boss"), nullptr);
    // Beside the crate the ray meets the untagged ground, which has no marker.
    EXPECT_EQ(finder.FindWithTag<Marker>(physics(), glm::vec3(6, 3, 5), "Enemy"), nullptr);
}

TEST_F(RaycastFinderTest, HasHitSeesAnyCollider) {
    // With Self, Find returns nothing for the North ray; HasHit is still true because it asks for
    // a collider and not for a component.
    finder.pickPlace = PickPlace::Self;
    EXPECT_TRUE(finder.HasHit(physics(), Start, North));
    EXPECT_TRUE(finder.HasHit(physics(), Start, glm::vec3(0, -1, 0)));  // the ground
    EXPECT_FALSE(finder.HasHit(physics(), Start, glm::vec3(0, 1, 0)));
    EXPECT_FALSE(finder.HasHit(physics(), Start, glm::vec3(0)));
}

}  // namespace
