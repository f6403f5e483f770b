/*
 * Sweeps a sphere through the shared scene and checks the raw cast, the search towards a target
 * and the searches that collect every marker along a path. The fixture adds a row of blocks away
 * from the other objects, so that order, range and repeated finds have known answers. The raw cast
 * and the component search treat the trigger setting differently, and separate tests hold each to
 * its own rule.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FinderFixture.h"
#include "game/foundation/SphereCastFinder.h"

namespace {

using engine::QueryTriggerInteraction;
using game::PickPlace;
using game::SphereCastFinder;
using game::test::Marker;

// A row along +x at z = -10: marked blocks at x = 2, 4 and 6, an unmarked one at x = 3, and at x = 8 an
// object whose marker sits on the parent of two colliders.
class SphereCastFinderTest : public game::test::FinderFixture {
protected:
    // The base SetUp runs first because the row is added to the scene it prepares.
    void SetUp() override {
        FinderFixture::SetUp();
        for (int x : {2, 4, 6}) {
            Mark(Block("Block" + std::to_string(x), {static_cast<float>(x), 0.5f, -10}, glm::vec3(0.5f)),
                 "block" + std::to_string(x));
        }
        Block("Plain", {3, 0.5f, -10}, glm::vec3(0.5f));
        engine::SceneObject& pair = scene().CreateObject("Pair");
        pair.GetTransform().SetPosition({8, 0.5f, -10});
        Mark(pair, "pair");
        // Each half is 0.4 deep and centred 0.3 off the middle, which leaves a gap from -0.1 to
        // 0.1. A sphere of radius 0.2 along the centre line cannot pass through it and touches
        // both halves.
        for (float dz : {-0.3f, 0.3f}) {
            engine::SceneObject& half = scene().CreateObject("Half", &pair.GetTransform());
            half.GetTransform().SetLocalPosition({0, 0, dz});
            half.AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.4f};
        }
        // The tests cast without stepping the world, so physics has to be brought up to date with
        // the new positions here.
        physics().SyncTransforms();
        finder.distance = 20;
        finder.radius = 0.2f;
        finder.pickPlace = PickPlace::Parent;
    }
    // Keeps order and repeats, so comparing the labels checks both.
    std::vector<std::string> Labels(const std::vector<Marker*>& items) const {
        std::vector<std::string> labels;
        for (const Marker* item : items) {
            labels.push_back(LabelOf(item));
        }
        return labels;
    }
    SphereCastFinder finder;
};

TEST_F(SphereCastFinderTest, CastReportsTheFirstHitWithTheMask) {
    engine::RaycastHit hit;
    ASSERT_TRUE(finder.Cast(physics(), engine::Ray{{0, 1, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, torsoCollider);
    // The distance is how far the sphere's centre travels: the surface is at 4.5 and the radius is
    // 0.2, which gives 4.3.
    EXPECT_NEAR(hit.distance, 4.3f, 0.03f);
    finder.layerMask = engine::LayerMask::Of({"Default"});
    EXPECT_FALSE(finder.Cast(physics(), engine::Ray{{0, 1, 0}, {0, 0, 1}}, hit));
    // A miss also clears the hit left by the earlier successful cast.
    EXPECT_EQ(hit.collider, nullptr);
    // Too thin to reach the crate beside the path, thick enough with a larger radius.
    finder.layerMask = engine::LayerMask::Everything();
    // The path runs along x = 3.2, so the sphere reaches x = 3.4 with radius 0.2 and x = 3.65 with
    // 0.45. The crate's near side lies between the two.
    EXPECT_FALSE(finder.Cast(physics(), engine::Ray{{3.2f, 0.5f, 0}, {0, 0, 1}}, hit));
    finder.radius = 0.45f;
    ASSERT_TRUE(finder.Cast(physics(), engine::Ray{{3.2f, 0.5f, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, crateCollider);
}

TEST_F(SphereCastFinderTest, CastFollowsThePhysicsDefaultForTriggers) {
    // Cast takes no notice of this field: Ignore still hits the zone while the physics switch is
    // on, and Collide below still misses it once the switch is off.
    finder.triggerInteraction = QueryTriggerInteraction::Ignore;
    engine::RaycastHit hit;
    physics().SetQueriesHitTriggers(true);
    ASSERT_TRUE(finder.Cast(physics(), engine::Ray{{0, 1, 0}, {0, 0, -1}}, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Zone");
    physics().SetQueriesHitTriggers(false);
    finder.triggerInteraction = QueryTriggerInteraction::Collide;
    EXPECT_FALSE(finder.Cast(physics(), engine::Ray{{0, 1, 0}, {0, 0, -1}}, hit));
}

TEST_F(SphereCastFinderTest, FindTowardsATargetUsesTheTriggerSetting) {
    EXPECT_EQ(LabelOf(finder.Find<Marker>(physics(), {0, 1, 0}, unit->GetTransform())), "unit");
    finder.triggerInteraction = QueryTriggerInteraction::Ignore;
    EXPECT_EQ(finder.Find<Marker>(physics(), {0, 1, 0}, zone->GetTransform()), nullptr);
    finder.triggerInteraction = QueryTriggerInteraction::Collide;
    EXPECT_EQ(LabelOf(finder.Find<Marker>(physics(), {0, 1, 0}, zone->GetTransform())), "zone");
    // Two units are too few to reach the unit that the same search found at the start.
    finder.distance = 2;
    EXPECT_EQ(finder.Find<Marker>(physics(), {0, 1, 0}, unit->GetTransform()), nullptr);
}

TEST_F(SphereCastFinderTest, FindAllListsPickedComponentsNearestFirst) {
    const auto all = finder.FindAll<Marker>(physics(), {0, 0.5f, -10}, {1, 0, 0}, 10);
    // The plain block has no marker; the pair is found through each of its two colliders.
    EXPECT_EQ(Labels(all), (std::vector<std::string>{"block2", "block4", "block6", "pair", "pair"}));
    // The distance argument sets the range here, not the finder's own 20. At 5 the blocks at x = 2
    // and 4 are reached, and those further along are not.
    EXPECT_EQ(Labels(finder.FindAll<Marker>(physics(), {0, 0.5f, -10}, {1, 0, 0}, 5)),
              (std::vector<std::string>{"block2", "block4"}));
    EXPECT_TRUE(finder.FindAll<Marker>(physics(), {0, 0.5f, -10}, {0, 0, 0}, 10).empty());
    EXPECT_TRUE(finder.FindAll<Marker>(physics(), {0, 0.5f, -10}, {1, 0, 0}, -1).empty());
}

// Keys are measured from the start to the marker's own object, not to the collider that was hit.
// The pair at x = 8 gives 8 * 8 = 64, where either half, 0.3 to the side, would give 64.09. Its
// second find adds no entry, so five finds become four.
TEST_F(SphereCastFinderTest, FindAllSortedKeysBySquaredDistanceAndDropsRepeats) {
    const auto sorted = finder.FindAllSorted<Marker>(physics(), {0, 0.5f, -10}, {1, 0, 0}, 10);
    ASSERT_EQ(sorted.size(), 4u);
    std::vector<std::pair<float, std::string>> entries;
    for (const auto& [distance, item] : sorted) {
        entries.emplace_back(distance, LabelOf(item));
    }
    EXPECT_EQ(entries, (std::vector<std::pair<float, std::string>>{
                           {4.0f, "block2"}, {16.0f, "block4"}, {36.0f, "block6"}, {64.0f, "pair"}}));
}

}  // namespace
