/*
 * Checks the sphere and box overlap finders against the fixture's small scene of a unit, a crate,
 * a trigger zone and ground. A finder first collects the colliders its shape touches, filtered by
 * layer and trigger settings, then looks for the requested component at the place the pick setting
 * names. Colliders that lead to no such component drop out, so a search can return fewer items
 * than the raw overlap count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "FinderFixture.h"
#include "game/foundation/BoxOverlapFinder.h"
#include "game/foundation/OverlapFinder.h"
#include "game/foundation/SphereOverlapFinder.h"

namespace {

using engine::QueryTriggerInteraction;
using game::PickPlace;
using game::test::Marker;

class OverlapFinderTest : public game::test::FinderFixture {
protected:
    // Sorted, so that the expectations do not depend on the order in which the physics query
    // reports its hits.
    std::vector<std::string> Labels(const std::vector<Marker*>& items) const {
        std::vector<std::string> labels;
        for (const Marker* item : items) {
            labels.push_back(LabelOf(item));
        }
        std::sort(labels.begin(), labels.end());
        return labels;
    }
};

TEST_F(OverlapFinderTest, SphereFindsWhatIsWithinItsRadius) {
    game::SphereOverlapFinder sphere;
    sphere.radius = 3.6f;
    sphere.settings.pickPlace = PickPlace::Parent;
    // Used through the base type, so the calls below show that the derived shape is the one
    // queried.
    const game::OverlapFinder& finder = sphere;
    // From (2, 1, 5) the unit's torso and the crate are in reach; the ground has no marker.
    EXPECT_EQ(Labels(finder.Find<Marker>(physics(), {2, 1, 5})), (std::vector<std::string>{"crate", "unit"}));
    std::vector<engine::Collider*> colliders;
    EXPECT_EQ(finder.Overlap(physics(), {2, 1, 5}, colliders), 3);  // with the ground
    sphere.radius = 1.0f;
    EXPECT_TRUE(finder.Find<Marker>(physics(), {2, 1.5f, 5}).empty());
    EXPECT_FLOAT_EQ(sphere.Radius(), 1.0f);
}

TEST_F(OverlapFinderTest, SharedSettingsFilterLayersTriggersAndPickPlace) {
    game::SphereOverlapFinder sphere;
    sphere.radius = 0.5f;
    sphere.settings.triggerInteraction = QueryTriggerInteraction::Ignore;
    EXPECT_TRUE(sphere.Find<Marker>(physics(), {0, 1, -5}).empty());
    sphere.settings.triggerInteraction = QueryTriggerInteraction::Collide;
    EXPECT_EQ(Labels(sphere.Find<Marker>(physics(), {0, 1, -5})), (std::vector<std::string>{"zone"}));

    sphere.settings.pickPlace = PickPlace::Self;
    EXPECT_TRUE(sphere.Find<Marker>(physics(), {0, 1, 5}).empty());  // the torso has none of its own
    sphere.settings.pickPlace = PickPlace::AttachedRigidbody;
    // The marker sits on the object that holds the rigidbody, which this setting reaches from the
    // torso's collider.
    EXPECT_EQ(Labels(sphere.Find<Marker>(physics(), {0, 1, 5})), (std::vector<std::string>{"unit"}));
    // Only the mask changes from the search above, so the torso's layer is what excludes it now.
    sphere.settings.layerMask = engine::LayerMask::Of({"Default"});
    EXPECT_TRUE(sphere.Find<Marker>(physics(), {0, 1, 5}).empty());
}

TEST_F(OverlapFinderTest, BoxIsCentredOnThePositionAndTurnedByItsRotation) {
    game::BoxOverlapFinder box;
    box.settings.pickPlace = PickPlace::Parent;
    // A long thin box between the unit and the crate, reaching neither.
    box.halfExtents = {0.1f, 0.1f, 1.6f};
    // These are half extents: the box spans z from 3.4 to 6.6 but x only from 1.9 to 2.1.
    EXPECT_TRUE(box.Find<Marker>(physics(), {2, 1, 5}).empty());
    // Turned to lie along x it reaches both.
    box.rotation = {0, 90, 0};
    // The rotation is in degrees. A quarter turn about y swaps the two spans, so x now runs from
    // 0.4 to 3.6.
    EXPECT_EQ(Labels(box.Find<Marker>(physics(), {2, 1, 5})), (std::vector<std::string>{"crate", "unit"}));
}

TEST_F(OverlapFinderTest, GetAllElementsSkipsCollidersWithoutTheComponent) {
    // The torso is listed twice on purpose. Results come one per matching collider, in input order
    // and without removing duplicates: Self leaves just the crate, while Parent gives unit, crate,
    // unit.
    const std::vector<engine::Collider*> colliders{torsoCollider, crateCollider, torsoCollider};
    const auto self = game::OverlapFinder::GetAllElements<Marker>(colliders, PickPlace::Self);
    ASSERT_EQ(self.size(), 1u);
    EXPECT_EQ(LabelOf(self[0]), "crate");
    const auto parents = game::OverlapFinder::GetAllElements<Marker>(colliders, PickPlace::Parent);
    ASSERT_EQ(parents.size(), 3u);
    EXPECT_EQ(LabelOf(parents[0]), "unit");
    EXPECT_EQ(LabelOf(parents[1]), "crate");
}

TEST_F(OverlapFinderTest, BadSizesFindNothing) {
    game::SphereOverlapFinder sphere;
    sphere.radius = -1;
    EXPECT_TRUE(sphere.Find<Marker>(physics(), {0, 1, 5}).empty());
    // NaN makes every ordered comparison false, so a plain "less than zero" check would let it
    // through.
    sphere.radius = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(sphere.Find<Marker>(physics(), {0, 1, 5}).empty());
}

}  // namespace
