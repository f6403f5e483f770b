/*
 * Puts a text component on a screen rectangle, steps the world and checks the glyph quads that
 * reach the UI draw list. Each change of text, alignment or font path is followed by a Step before
 * the next check. Bounds reduces the quads to one box, which the alignment checks compare with the
 * rectangle. The UTF-8 test needs no world and calls the decoder directly.
 */
#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Text.h"

namespace {

class TextTest : public ui_test::UiFixture {
protected:
    engine::Text& MakeText(const std::string& content) {
        // Corner and size: the rectangle spans x 100 to 900 and y 100 to 500, so its centre is
        // (500, 300).
        auto& rect = Element("Label", {100, 100}, {800, 400});
        auto* text = rect.Object().AddComponent<engine::Text>();
        text->text = content;
        text->fontSize = 48;
        return *text;
    }
    engine::UiRect Bounds() const {
        // Starts inside out, so the first point replaces both corners; with no quads it is
        // returned that way.
        engine::UiRect box{glm::vec2(1e9f), glm::vec2(-1e9f)};
        const auto* ui = world.Find<engine::UiSystem>();
        if (ui == nullptr) {
            ADD_FAILURE() << "no UI system";
            return box;
        }
        for (const auto& quad : ui->DrawList().quads) {
            for (const glm::vec2& p : quad.positions) {
                box.min = glm::min(box.min, p);
                box.max = glm::max(box.max, p);
            }
        }
        return box;
    }
};

TEST_F(TextTest, TheDefaultFontBakesAndTextsBecomeGlyphQuads) {
    const std::filesystem::path font = engine::FontAtlas::FindDefaultFont();
    ASSERT_TRUE(std::filesystem::exists(font)) << "fonts-dejavu-core is not installed (scripts/setup)";
    engine::Text& text = MakeText("Hi <color=#FF0000FF>there</color>");
    Step();
    ASSERT_TRUE(ui().Font().Ok());
    const auto& quads = ui().DrawList().quads;
    // Two letters of "Hi" and five of "there"; the colour tags give no quads.
    ASSERT_EQ(quads.size(), 7u);  // the space has no quad
    EXPECT_EQ(quads[0].texture, engine::UiTexture::Font);
    EXPECT_EQ(quads[0].color, engine::Color::White());
    EXPECT_EQ(quads[6].color, (engine::Color{1, 0, 0, 1}));
    // Glyphs go left to right.
    EXPECT_LT(quads[0].positions[0].x, quads[1].positions[0].x);

    // Upper-left alignment: the text hangs from the top-left corner of its rectangle.
    engine::UiRect box = Bounds();
    EXPECT_NEAR(box.min.x, 100.0f, 8.0f);
    EXPECT_LE(box.max.y, 500.0f);
    EXPECT_GT(box.max.y, 500.0f - 48.0f);

    // Centred: the text's box is centred in the rectangle.
    text.alignment = engine::TextAnchor::MiddleCenter;
    Step();
    box = Bounds();
    EXPECT_NEAR(box.Center().x, 500.0f, 6.0f);
    EXPECT_NEAR(box.Center().y, 300.0f, 12.0f);

    // A bigger size tag makes bigger glyphs; a second line goes below the first.
    text.alignment = engine::TextAnchor::UpperLeft;
    text.text = "H\n<size=96>H</size>";
    Step();
    ASSERT_EQ(quads.size(), 2u);
    // Corner 0 is at the bottom and corner 2 at the top, as y grows upward. The expected ratio is
    // 96 / 48 = 2.
    const float small = quads[0].positions[2].y - quads[0].positions[0].y;
    const float big = quads[1].positions[2].y - quads[1].positions[0].y;
    EXPECT_NEAR(big / small, 2.0f, 0.1f);
    EXPECT_LT(quads[1].positions[2].y, quads[0].positions[0].y);
}

TEST_F(TextTest, AFontThatDoesNotLoadIsAClearErrorAndTextDrawsNothing) {
    ui().SetFontPath("/nonexistent/NoSuchFont.ttf");
    MakeText("Hello");
    Step(2);
    EXPECT_FALSE(ui().Font().Ok());
    EXPECT_TRUE(ui().DrawList().quads.empty());
    EXPECT_TRUE(world.GetLog().HasCaptured("NoSuchFont.ttf"));

    // Not a font at all.
    const std::filesystem::path notFont = std::filesystem::temp_directory_path() / "longshot_not_a_font.ttf";
    { std::ofstream(notFont) << "this is not a font"; }
    // The stream above is a temporary, so the file is written and closed before the font path
    // points to it.
    ui().SetFontPath(notFont);
    Step();
    EXPECT_FALSE(ui().Font().Ok());
    EXPECT_TRUE(world.GetLog().HasCaptured("is not a TrueType font"));
    std::filesystem::remove(notFont);
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    // One, two and three byte characters, then a byte that can't start a character and a lead byte
    // cut off by the end.
    const std::string text = "a\xc3\xa9\xe2\x82\xac\xff\xc3";
    std::size_t i = 0;
    std::vector<char32_t> codes;
    // Ends only because NextCodePoint moves i forward on malformed bytes too.
    while (i < text.size()) {
        codes.push_back(engine::NextCodePoint(text, i));
    }
    EXPECT_EQ(codes, (std::vector<char32_t>{U'a', 0xE9, 0x20AC, 0xFFFD, 0xFFFD}));
}

}  // namespace
