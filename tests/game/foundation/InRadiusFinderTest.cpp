/*
 * Checks searches for components within a radius: all of them, those with a tag, the first, the
 * nearest, and whether there is any collider at all. Most queries start from a point between the
 * unit and the crate, with Parent as the pick place because the unit's marker sits above its
 * collider. A radius passed to a call replaces the finder's own for that call.
 */
#include <gtest/gtest.h>

#include "FinderFixture.h"
#include "game/foundation/InRadiusFinder.h"

namespace {

using game::InRadiusFinder;
using game::PickPlace;
using game::test::Marker;

// Around (2, 1, 5): the unit's torso (object at distance 2) and the crate (object at about 2.06).
class InRadiusFinderTest : public game::test::FinderFixture {
protected:
    InRadiusFinderTest() {
        finder.radius = 3.6f;
        finder.pickPlace = PickPlace::Parent;
    }
    const glm::vec3 between{2, 1, 5};
    InRadiusFinder finder;
};

TEST_F(InRadiusFinderTest, FindAllWithItsOwnOrAGivenRadius) {
    // The ground is in reach as well but has no marker, so it adds nothing to the two.
    EXPECT_EQ(finder.FindAll<Marker>(physics(), between).size(), 2u);
    // The torso ends at x = 0.5 and the crate begins at x = 3.5, both 1.5 away from the centre, so
    // a radius of 1 reaches neither.
    EXPECT_TRUE(finder.FindAll<Marker>(physics(), between, 1.0f).empty());
    // Only the crate has the tag; the torso is on the enemy layer, but a layer is not a tag.
    const auto tagged = finder.FindAllWithTag<Marker>(physics(), between, 3.6f, "Enemy");
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(LabelOf(tagged[0]), "crate");
    EXPECT_TRUE(finder.FindAllWithTag<Marker>(physics(), between, 3.6f, "Boss").empty());
}

TEST_F(InRadiusFinderTest, TransformsAreThoseOfThePickedObjects) {
    // Every collider has a transform: the ground's own comes too (picked from its object).
    const auto transforms = finder.FindAllTransforms(physics(), between);
    EXPECT_EQ(transforms.size(), 3u);
    EXPECT_NE(std::find(transforms.begin(), transforms.end(), &torso->GetTransform()), transforms.end());
    EXPECT_NE(std::find(transforms.begin(), transforms.end(), &crate->GetTransform()), transforms.end());
}

TEST_F(InRadiusFinderTest, FindFirstSkipsTheExcludedOne) {
    // A null marker excludes nothing. Which of the two comes first is left open, so the test only
    // asks that excluding it yields the other.
    Marker* first = finder.FindFirst<Marker>(physics(), between, static_cast<const Marker*>(nullptr));
    ASSERT_NE(first, nullptr);
    Marker* other = finder.FindFirst<Marker>(physics(), between, first);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(finder.FindFirst<Marker>(physics(), between, 0.5f, static_cast<const Marker*>(nullptr)),
              nullptr);
}

TEST_F(InRadiusFinderTest, FindNearestTakesTheSmallestDistanceAndTheFirstOnATie) {
    EXPECT_EQ(LabelOf(finder.FindNearest<Marker>(physics(), between)), "unit");
    // From here the unit is 3 away and the crate about 1.1, so the order turns round.
    EXPECT_EQ(LabelOf(finder.FindNearest<Marker>(physics(), {3, 1, 5})), "crate");
    // The ground's surface is as close as the crate's centre, 0.5, but distance is taken to the
    // transform, and the ground's is about 6.2 away.
    EXPECT_EQ(finder.FindNearestTransform(physics(), {3.5f, 0.5f, 5}), &crate->GetTransform());
    EXPECT_EQ(finder.FindNearest<Marker>(physics(), {0, 10, 0}), nullptr);

    // Two marked blocks at the same distance: whichever the overlap lists first wins.
    Mark(Block("West", {-10, 0.5f, 0}, glm::vec3(1)), "west");
    // The blocks stand at x = -10 and x = -6, each exactly 2 from the query point at x = -8.
    Mark(Block("East", {-6, 0.5f, 0}, glm::vec3(1)), "east");
    physics().SyncTransforms();
    finder.pickPlace = PickPlace::Self;
    const auto all = finder.FindAll<Marker>(physics(), {-8, 0.5f, 0}, 2.5f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(finder.FindNearest<Marker>(physics(), {-8, 0.5f, 0}, 2.5f), all[0]);
}

TEST_F(InRadiusFinderTest, HasSeesAnyCollider) {
    EXPECT_TRUE(finder.Has(physics(), between));
    EXPECT_FALSE(finder.Has(physics(), {0, 20, 0}));
    // The same point found colliders with the radius of 3.6, so the negative radius alone makes
    // this false.
    finder.radius = -2;
    EXPECT_FALSE(finder.Has(physics(), between));
}

}  // namespace
