/*
 * Builds sprite atlases from shape descriptions and checks the pixels and regions that come out.
 * The shape tests look up a sprite by id, turn a point inside it into an atlas pixel through the
 * region's uv, and read the alpha there. The remaining tests cover soft edges, regions that must
 * not overlap, and an atlas that has to grow to hold many sprites.
 */
#include <gtest/gtest.h>

#include "engine/ui/SpriteAtlas.h"

namespace {

engine::SpriteAtlas::Entry Shape(const char* id, engine::SpriteShape shape, glm::ivec2 size,
                                 float thickness = 8) {
    engine::SpriteAtlas::Entry entry;
    entry.id = id;
    entry.shape.shape = shape;
    entry.shape.size = size;
    entry.shape.thickness = thickness;
    return entry;
}

class SpriteAtlasTest : public ::testing::Test {
protected:
    SpriteAtlasTest() {
        atlas.Build({Shape("circle", engine::SpriteShape::Circle, {32, 32}),
                     Shape("ring", engine::SpriteShape::Ring, {64, 64}, 8),
                     Shape("triangle", engine::SpriteShape::Triangle, {40, 40}),
                     Shape("heart", engine::SpriteShape::Heart, {64, 64})});
    }
    // Alpha at a point of a sprite given in its own pixels, y upward from its bottom-left.
    int AlphaIn(const char* id, glm::vec2 point) const {
        const engine::SpriteRegion* region = atlas.Find(id);
        EXPECT_NE(region, nullptr) << id;
        // Dividing by the sprite's size gives a fraction of the region, which uv.At turns into a
        // fraction of the atlas: (16, 30) in the 32-pixel circle becomes (0.5, 0.9375). The casts
        // below then pick the pixel that contains the point.
        const glm::vec2 uv = region->uv.At(point / glm::vec2(region->size));
        const int x = static_cast<int>(uv.x * static_cast<float>(atlas.Width()));
        const int y = static_cast<int>(uv.y * static_cast<float>(atlas.Height()));
        return atlas.AlphaAt(x, y);
    }

    engine::SpriteAtlas atlas;
};

TEST_F(SpriteAtlasTest, ShapesAreFilledInsideAndClearOutside) {
    // The centre is (16, 16) and the radius 16. The point (16, 30) is 14 away and so inside, while
    // (1, 1) and (31, 31) are about 21 away.
    EXPECT_EQ(AlphaIn("circle", {16, 16}), 255);
    EXPECT_EQ(AlphaIn("circle", {16, 30}), 255);
    EXPECT_EQ(AlphaIn("circle", {1, 1}), 0);
    EXPECT_EQ(AlphaIn("circle", {31, 31}), 0);

    // With an outer radius of 32 and a thickness of 8, the band runs from 24 to 32 out from the
    // centre: (32, 60) is at 28, inside it, and (32, 50) is at 18, in the hole.
    EXPECT_EQ(AlphaIn("ring", {32, 32}), 0);  // the hole
    EXPECT_EQ(AlphaIn("ring", {32, 60}), 255);
    EXPECT_EQ(AlphaIn("ring", {32, 50}), 0);
    EXPECT_EQ(AlphaIn("ring", {2, 2}), 0);

    EXPECT_EQ(AlphaIn("triangle", {20, 3}), 255);
    EXPECT_EQ(AlphaIn("triangle", {20, 36}), 255);
    EXPECT_EQ(AlphaIn("triangle", {3, 37}), 0);
    EXPECT_EQ(AlphaIn("triangle", {37, 37}), 0);

    // Two lobes with a notch between them over a point at the bottom.
    EXPECT_EQ(AlphaIn("heart", {18, 46}), 255);
    EXPECT_EQ(AlphaIn("heart", {46, 46}), 255);
    EXPECT_EQ(AlphaIn("heart", {32, 32}), 255);
    EXPECT_EQ(AlphaIn("heart", {32, 60}), 0) << "the notch";
    EXPECT_EQ(AlphaIn("heart", {32, 6}), 255) << "the point";
    EXPECT_EQ(AlphaIn("heart", {6, 8}), 0);
    EXPECT_EQ(AlphaIn("heart", {58, 8}), 0);
}

TEST_F(SpriteAtlasTest, EdgesAreAntialiasedAndRegionsDoNotOverlap) {
    // Half a pixel outside the circle's edge is partly covered.
    const float edge =
        engine::SpriteAtlas::Coverage(Shape("", engine::SpriteShape::Circle, {32, 32}).shape, {16.0f, 32.0f});
    // The limits are wide, so the exact blending is left open, but a hard edge giving 0 or 1
    // fails.
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 0.8f);

    const engine::SpriteRegion* regions[] = {atlas.Find("circle"), atlas.Find("ring"), atlas.Find("triangle"),
                                             &atlas.White()};
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const auto& a = regions[i]->uv;
            const auto& b = regions[j]->uv;
            // Two boxes are apart if one ends before the other begins on either axis; sharing an
            // edge is allowed.
            const bool apart =
                a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_EQ(atlas.Find("missing"), nullptr);
    const glm::vec2 white = atlas.White().uv.At({0.5f, 0.5f});
    EXPECT_EQ(
        atlas.AlphaAt(static_cast<int>(white.x * atlas.Width()), static_cast<int>(white.y * atlas.Height())),
        255);
}

TEST(SpriteAtlasGrowthTest, ManySpritesGrowTheAtlasDownwards) {
    std::vector<engine::SpriteAtlas::Entry> entries;
    std::vector<std::string> ids;
    for (int i = 0; i < 40; ++i) {
        // Appended in steps: GCC 12 sees a false overlap in "s" + a temporary at -O2 (-Wrestrict).
        std::string id = "s";
        id += std::to_string(i);
        ids.push_back(id);
    }
    // Starts only once ids is complete: a growing vector moves its strings, which can invalidate a
    // pointer taken earlier from c_str().
    for (const auto& id : ids) {
        entries.push_back(Shape(id.c_str(), engine::SpriteShape::Rect, {200, 200}));
    }
    engine::SpriteAtlas atlas;
    atlas.Build(entries);
    EXPECT_GE(atlas.Height(), 2048);
    for (const auto& id : ids) {
        const engine::SpriteRegion* region = atlas.Find(id);
        ASSERT_NE(region, nullptr);
        // Coordinates are fractions of the final height. If they were worked out against a smaller
        // height before growth, the lower sprites would end beyond 1.
        EXPECT_LE(region->uv.max.y, 1.0f);
    }
}

}  // namespace
