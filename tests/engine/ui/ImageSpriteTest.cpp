/*
 * Checks what an Image draws and logs when its sprite name is missing from the atlas, then that a
 * valid name set later takes effect on the next step.
 */
#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

class ImageSpriteTest : public ui_test::UiFixture {};

TEST_F(ImageSpriteTest, AnUnknownSpriteIsReportedOnceAndDrawsAPlainRectangle) {
    ui().BuildSprites({{"sprites/Dot", engine::VectorShape{engine::SpriteShape::Circle, {16, 16}}}});
    auto& rect = Element("Icon", {0, 0}, {50, 50});
    auto* image = rect.Object().AddComponent<engine::Image>();
    image->sprite = "sprites/Nope";
    // Three frames are drawn before the log is counted, so a report repeated per frame would show
    // up as 3.
    Step(3);
    ASSERT_EQ(ui().DrawList().quads.size(), 1u);
    const engine::SpriteRegion& white = ui().Sprites().White();
    EXPECT_EQ(ui().DrawList().quads[0].uvs[0], white.uv.At({0, 0}));
    int reports = 0;
    for (const auto& record : world.GetLog().Captured()) {
        reports += record.text.find("no sprite 'sprites/Nope'") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1) << "said once, not every frame";

    // The same component is reused, which shows that the earlier failed lookup does not stick.
    image->sprite = "sprites/Dot";
    Step();
    const engine::SpriteRegion* dot = ui().Sprites().Find("sprites/Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(ui().DrawList().quads[0].uvs[0], dot->uv.At({0, 0}));
}

}  // namespace
