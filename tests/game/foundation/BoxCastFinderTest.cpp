#include <gtest/gtest.h>

#include "FinderFixture.h"
#include "game/foundation/BoxCastFinder.h"

namespace {

using game::BoxCastFinder;
using game::PickPlace;
using game::test::Marker;

class BoxCastFinderTest : public game::test::FinderFixture {
protected:
    void SetUp() override {
        FinderFixture::SetUp();
        // A post off to the side of the path from the origin to the unit.
        Mark(Block("Post", {1.5f, 1, 2}, {0.2f, 2, 0.2f}), "post");
        physics().SyncTransforms();
        finder.distance = 10;
        finder.pickPlace = PickPlace::Parent;
    }
    BoxCastFinder finder;
};

TEST_F(BoxCastFinderTest, TheBoxSizeAndRotationDecideWhatIsHit) {
    finder.halfExtents = {0.2f, 0.2f, 0.2f};
    EXPECT_EQ(LabelOf(finder.Find<Marker>(physics(), {0, 1, 0}, {0, 0, 1})), "unit");
    // Wide across the path it catches the post first.
    finder.halfExtents = {2, 0.1f, 0.1f};
    EXPECT_EQ(LabelOf(finder.Find<Marker>(physics(), {0, 1, 0}, {0, 0, 1})), "post");
    // Turned a quarter about the vertical its width lies along the path and misses the post.
    finder.rotation = {0, 90, 0};
    EXPECT_EQ(LabelOf(finder.Find<Marker>(physics(), {0, 1, 0}, {0, 0, 1})), "unit");
}

TEST_F(BoxCastFinderTest, FindAllListsEveryPickedComponentNearestFirst) {
    finder.halfExtents = {2, 0.1f, 0.1f};
    const auto all = finder.FindAll<Marker>(physics(), {0, 1, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(LabelOf(all[0]), "post");
    EXPECT_EQ(LabelOf(all[1]), "unit");
    finder.layerMask = engine::LayerMask::Of({"Default"});
    const auto defaults = finder.FindAll<Marker>(physics(), {0, 1, 0}, {0, 0, 1});
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(LabelOf(defaults[0]), "post");
}

TEST_F(BoxCastFinderTest, BadInputFindsNothing) {
    EXPECT_EQ(finder.Find<Marker>(physics(), {0, 1, 0}, {0, 0, 0}), nullptr);
    EXPECT_TRUE(finder.FindAll<Marker>(physics(), {0, 1, 0}, {0, 0, 0}).empty());
    finder.distance = -1;
    EXPECT_EQ(finder.Find<Marker>(physics(), {0, 1, 0}, {0, 0, 1}), nullptr);
}

}  // namespace
