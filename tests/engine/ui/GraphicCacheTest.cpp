// Graphics keep their quads between frames and the draw list is kept when nothing changed; these check
// that every change still shows on the next frame.
#include <filesystem>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace {

class GraphicCacheTest : public ui_test::UiFixture {
protected:
    // Skipping here keeps the test body from running, and it applies to all tests of this fixture,
    // including those that draw only images.
    void SetUp() override {
        if (!std::filesystem::exists(engine::FontAtlas::FindDefaultFont())) {
            GTEST_SKIP() << "fonts-dejavu-core is not installed (scripts/setup)";
        }
    }
    engine::Text& MakeText(const std::string& content, glm::vec2 min = {100, 100}) {
        auto& rect = Element("Label", min, {800, 400});
        auto* text = rect.Object().AddComponent<engine::Text>();
        text->text = content;
        text->fontSize = 48;
        return *text;
    }
    engine::Image& MakeImage(glm::vec2 min, glm::vec2 size) {
        auto& rect = Element("Image", min, size);
        return *rect.Object().AddComponent<engine::Image>();
    }
    // A reference to the live list, whose contents may change with the next step. Use Snapshot to
    // compare across frames.
    const std::vector<engine::UiQuad>& Quads() { return ui().DrawList().quads; }
    // Returns by value, so the copy keeps the quads of this moment.
    std::vector<engine::UiQuad> Snapshot() { return Quads(); }
};

// Compares two lists quad by quad after moving the first by offset. Positions may differ by 1e-3
// to absorb rounding, while uvs, colour, texture and clip must match exactly. The size check comes
// first because the loop indexes both lists by the length of a.
bool SameQuads(const std::vector<engine::UiQuad>& a, const std::vector<engine::UiQuad>& b,
               glm::vec2 offset = glm::vec2(0.0f)) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t c = 0; c < 4; ++c) {
            if (glm::any(glm::greaterThan(glm::abs(a[i].positions[c] + offset - b[i].positions[c]),
                                          glm::vec2(1e-3f))) ||
                a[i].uvs[c] != b[i].uvs[c]) {
                return false;
            }
        }
        if (a[i].color != b[i].color || a[i].texture != b[i].texture || a[i].clip != b[i].clip) {
            return false;
        }
    }
    return true;
}

TEST_F(GraphicCacheTest, ATextShowsEveryChangeOfItsFieldsOnTheNextFrame) {
    engine::Text& text = MakeText("AB");
    Step();
    ASSERT_EQ(Quads().size(), 2u);
    const auto ab = Snapshot();

    // Unchanged: the same quads again.
    Step();
    EXPECT_TRUE(SameQuads(ab, Quads()));

    // New content: assigned through the public field, as game code does.
    text.text = "ABC";
    Step();
    EXPECT_EQ(Quads().size(), 3u);
    // Going back to the old content must give the old quads again, not the three kept for "ABC".
    text.text = "AB";
    Step();
    EXPECT_TRUE(SameQuads(ab, Quads()));

    // Colour: the base colour colours every untagged glyph.
    text.color = engine::Color{0, 1, 0, 1};
    Step();
    ASSERT_EQ(Quads().size(), 2u);
    EXPECT_EQ(Quads()[0].color, (engine::Color{0, 1, 0, 1}));
    text.color = engine::Color::White();

    // Size, alignment, line spacing and rich text each move or resize the glyphs.
    text.fontSize = 96;
    Step();
    // Corners 0 and 2 are the lower and upper ends of the glyph, so this compares heights: twice
    // the font size gives twice the height, to within a pixel.
    EXPECT_NEAR(Quads()[0].positions[2].y - Quads()[0].positions[0].y,
                2.0f * (ab[0].positions[2].y - ab[0].positions[0].y), 1.0f);
    text.fontSize = 48;
    text.alignment = engine::TextAnchor::LowerRight;
    Step();
    // In a box of 800 × 400, two glyphs at the lower right lie far from the upper left corner.
    // Since y grows upwards, lower means a smaller y.
    EXPECT_GT(Quads()[0].positions[0].x, ab[0].positions[0].x + 400.0f);
    EXPECT_LT(Quads()[0].positions[0].y, ab[0].positions[0].y - 200.0f);
    text.alignment = engine::TextAnchor::UpperLeft;
    text.text = "A\nB";
    Step();
    // The distance between the two lines at the normal spacing, which the doubled spacing below
    // must double.
    const float lineGap = Quads()[0].positions[0].y - Quads()[1].positions[0].y;
    text.lineSpacing = 2.0f;
    Step();
    EXPECT_NEAR(Quads()[0].positions[0].y - Quads()[1].positions[0].y, 2.0f * lineGap, 2.0f);
    text.lineSpacing = 1.0f;
    text.text = "<b>";
    Step();
    EXPECT_EQ(Quads().size(), 3u);  // not a tag we know: drawn as written
    // With rich text off the tags are drawn as plain glyphs: 9 for the opening tag, 1 for the A
    // and 7 for the closing tag make 17.
    text.richText = false;
    text.text = "<size=96>A</size>";
    Step();
    EXPECT_EQ(Quads().size(), 17u);
}

TEST_F(GraphicCacheTest, AMovedTextShowsAtItsNewPlaceAndAResizedOneIsPlacedAgain) {
    engine::Text& text = MakeText("Move me");
    text.alignment = engine::TextAnchor::MiddleCenter;
    auto& rect = *text.Object().GetComponent<engine::RectTransform>();
    Step();
    const auto before = Snapshot();
    ASSERT_FALSE(before.empty());

    rect.anchoredPosition += glm::vec2(37.0f, -12.5f);
    Step();
    EXPECT_TRUE(SameQuads(before, Quads(), {37.0f, -12.5f}));

    // Moved through its parent: the same.
    auto& holder = Element("Holder", {0, 0}, {1080, 1920});
    // Passing false keeps the local placement, and the holder covers the whole reference screen
    // from its origin, so the text stays put until the holder moves. The offsets then add up: 37 +
    // 10 = 47 and -12.5 + 20 = 7.5.
    text.GetTransform().SetParent(&holder.GetTransform(), false);
    holder.anchoredPosition = {10.0f, 20.0f};
    Step();
    EXPECT_TRUE(SameQuads(before, Quads(), {47.0f, 7.5f}));

    // A wider rectangle re-centres the text rather than moving it with a corner.
    rect.sizeDelta.x += 200.0f;
    Step();
    EXPECT_TRUE(SameQuads(before, Quads(), {147.0f, 7.5f}));
}

TEST_F(GraphicCacheTest, AnImageShowsFillSpriteAndTypeChanges) {
    ui().BuildSprites({{"sprites/Panel", {engine::SpriteShape::RoundedRect, {64, 64}, 12.0f, 8.0f, 16.0f}}});
    engine::Image& image = MakeImage({0, 0}, {200, 100});
    image.type = engine::ImageType::Filled;
    // Written straight to the field here and through SetFillAmount further down; both ways must
    // show on the next frame.
    image.fillAmount = 0.5f;
    Step();
    ASSERT_EQ(Quads().size(), 1u);
    EXPECT_NEAR(Quads()[0].positions[1].x, 100.0f, 1e-3f);

    image.SetFillAmount(0.25f);
    Step();
    EXPECT_NEAR(Quads()[0].positions[1].x, 50.0f, 1e-3f);
    // Origin 1 fills from the right: a quarter of 200 is 50, so the left edge lies at 150. The
    // vertical fill below keeps this origin and fills from the top, which puts its lower edge at
    // 100 - 25 = 75.
    image.fillOrigin = 1;
    Step();
    EXPECT_NEAR(Quads()[0].positions[0].x, 150.0f, 1e-3f);
    image.fillMethod = engine::FillMethod::Vertical;
    Step();
    EXPECT_NEAR(Quads()[0].positions[0].y, 75.0f, 1e-3f);
    image.fillMethod = engine::FillMethod::Radial360;
    image.fillAmount = 0.75f;
    Step();
    EXPECT_EQ(Quads().size(), 3u);
    image.fillClockwise = false;
    // Still the clockwise quads, although the field has already changed, because the list is only
    // rebuilt by the step that follows.
    const auto clockwise = Snapshot();
    Step();
    EXPECT_FALSE(SameQuads(clockwise, Quads()));

    const auto white = Snapshot();
    image.sprite = "sprites/Panel";
    Step();
    EXPECT_NE(Quads()[0].uvs, white[0].uvs);
    image.type = engine::ImageType::Sliced;
    Step();
    // A sliced image is drawn as a grid of three by three quads.
    EXPECT_EQ(Quads().size(), 9u);

    // Rebuilding the atlas moves the regions: the image samples its sprite's new place.
    const glm::vec2 oldCorner = ui().Sprites().Find("sprites/Panel")->uv.At({0, 0});
    ui().BuildSprites({{"sprites/Other", {engine::SpriteShape::Circle, {128, 128}, 8.0f, 8.0f, 0.0f}},
                       {"sprites/Panel", {engine::SpriteShape::RoundedRect, {64, 64}, 12.0f, 8.0f, 16.0f}}});
    const glm::vec2 newCorner = ui().Sprites().Find("sprites/Panel")->uv.At({0, 0});
    // If the region had not moved, the last check would pass even with stale uvs, so the test
    // stops here.
    ASSERT_NE(oldCorner, newCorner);
    Step();
    EXPECT_EQ(Quads()[0].uvs[0], newCorner);
}

TEST_F(GraphicCacheTest, TheListFollowsGraphicsThatComeGoOrAreReplaced) {
    engine::Image& first = MakeImage({0, 0}, {10, 10});
    engine::Image& second = MakeImage({20, 0}, {10, 10});
    Step();
    ASSERT_EQ(Quads().size(), 2u);

    second.SetEnabled(false);
    Step();
    ASSERT_EQ(Quads().size(), 1u);
    // The quad that is left must be the first image, at x 0, and not the disabled one at x 20.
    EXPECT_NEAR(Quads()[0].positions[0].x, 0.0f, 1e-3f);
    second.SetEnabled(true);
    Step();
    EXPECT_EQ(Quads().size(), 2u);

    // Switches off the whole object instead of the component; the graphic has to leave the list in
    // this case too.
    second.Object().SetActive(false);
    Step();
    EXPECT_EQ(Quads().size(), 1u);
    second.Object().SetActive(true);

    // Replaced in place, even where the new graphic reuses the old one's memory: the new one shows.
    first.Object().Destroy();
    Step();
    engine::Image& replacement = MakeImage({0, 0}, {10, 10});
    replacement.color = engine::Color{1, 0, 0, 1};
    Step();
    ASSERT_EQ(Quads().size(), 2u);
    // The replacement was created after the second image and is drawn after it, so the white quad
    // now comes first and the red one second.
    EXPECT_EQ(Quads()[0].color, engine::Color::White());
    EXPECT_EQ(Quads()[1].color, (engine::Color{1, 0, 0, 1}));

    // A mask that starts clipping clips the quads under it, though they did not change.
    auto& panel = Element("Panel", {100, 100}, {50, 50});
    auto& inside = Element("Inside", {0, 0}, {10, 10}, &panel.Object());
    inside.Object().AddComponent<engine::Image>();
    Step();
    ASSERT_EQ(Quads().size(), 3u);
    EXPECT_EQ(Quads()[2].clip, engine::UiRect::Unbounded());
    // The mask adds no quad of its own, so the count stays at three. Only the clip of the quad
    // inside changes, from unbounded to the panel's rectangle.
    panel.Object().AddComponent<engine::Mask>();
    Step();
    ASSERT_EQ(Quads().size(), 3u);
    EXPECT_TRUE(ui_test::RectNear(Quads()[2].clip, engine::UiRect{{100, 100}, {150, 150}}));
}

TEST_F(GraphicCacheTest, TextsDrawOnceAFontThatLoadsIsSetAfterOneThatDidNot) {
    ui().SetFontPath("/nonexistent/NoSuchFont.ttf");
    MakeText("Hi");
    // A font that cannot be loaded leaves the text without quads but does not stop the frame. The
    // text itself is not touched afterwards, so the new font alone must make it draw.
    Step(2);
    EXPECT_TRUE(Quads().empty());

    ui().SetFontPath(engine::FontAtlas::FindDefaultFont());
    Step();
    EXPECT_EQ(Quads().size(), 2u);
}

}  // namespace
