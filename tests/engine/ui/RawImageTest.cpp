/*
 * Checks that a RawImage draws nothing without a texture, and that with one it yields a single
 * quad carrying the texture pointer, tint, corners and chosen part.
 */
#include "UiTestSupport.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace {

class RawImageTest : public ui_test::UiFixture {};

TEST_F(RawImageTest, ShowsItsRenderTexturePartOverItsRectangleAndNothingWithoutOne) {
    engine::RenderTexture picture;
    auto& rect = Element("Scope", {100, 200}, {300, 400});
    auto* image = rect.Object().AddComponent<engine::RawImage>();
    image->color = engine::Color::FromBytes(255, 128, 0);
    Step();
    EXPECT_TRUE(ui().DrawList().quads.empty()) << "no texture, nothing drawn";

    image->texture = &picture;
    // The values read as x, y, width and height, so the far corner is at 0.25 + 0.5 = 0.75 across
    // and 0.5 + 0.25 = 0.75 up.
    image->uvRect = {0.25f, 0.5f, 0.5f, 0.25f};
    Step();
    ASSERT_EQ(ui().DrawList().quads.size(), 1u);
    const engine::UiQuad& quad = ui().DrawList().quads[0];
    EXPECT_EQ(quad.texture, engine::UiTexture::Picture);
    EXPECT_EQ(quad.picture, &picture);
    EXPECT_EQ(quad.color, image->color);
    EXPECT_EQ(quad.positions[0], glm::vec2(100, 200));
    // Corner 2 lies opposite corner 0: 100 + 300 = 400 and 200 + 400 = 600.
    EXPECT_EQ(quad.positions[2], glm::vec2(400, 600));
    // Bottom-left corner samples the picture's lower-left of the part, top-right its upper-right.
    EXPECT_EQ(quad.uvs[0], glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(quad.uvs[2], glm::vec2(0.75f, 0.75f));
}

}  // namespace
