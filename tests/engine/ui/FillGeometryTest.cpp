/*
 * Checks the geometry that fills part of a unit square, first on its own and then through an Image
 * in the draw list. The geometry tests ask for a fill amount, collect the resulting quads and
 * probe points with PiecesContain, so they do not depend on how the area is cut up. The image test
 * does look at the quads, because it checks how pieces map to screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/Image.h"

namespace {

using engine::PiecesContain;
using engine::UnitQuad;

TEST(FillGeometryTest, HorizontalAndVerticalFillFromEitherEnd) {
    struct Case {
        bool vertical;
        int origin;
        glm::vec2 inside, outside;
    };
    // With a fill of 0.25, origin 0 covers 0 to 0.25 and origin 1 covers 0.75 to 1. The probes lie
    // 0.05 to either side of that edge.
    const Case cases[] = {
        {false, 0, {0.2f, 0.5f}, {0.3f, 0.5f}},
        {false, 1, {0.8f, 0.5f}, {0.7f, 0.5f}},
        {true, 0, {0.5f, 0.2f}, {0.5f, 0.3f}},
        {true, 1, {0.5f, 0.8f}, {0.5f, 0.7f}},
    };
    for (const Case& c : cases) {
        std::vector<UnitQuad> pieces;
        (c.vertical ? engine::VerticalFill : engine::HorizontalFill)(0.25f, c.origin, pieces);
        EXPECT_TRUE(PiecesContain(pieces, c.inside)) << c.vertical << c.origin;
        EXPECT_FALSE(PiecesContain(pieces, c.outside)) << c.vertical << c.origin;
    }
    std::vector<UnitQuad> none;
    // An empty fill gives no piece at all, not a quad without width.
    engine::HorizontalFill(0.0f, 0, none);
    EXPECT_TRUE(none.empty());
}

TEST(FillGeometryTest, RadialFillCoversExactlyTheDirectionsWithinTheSweep) {
    const float pi = 3.14159265f;
    // Direction in which the sweep begins for origins 0 to 3: down, right, up and left, with y
    // pointing up.
    const glm::vec2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int origin = 0; origin < 4; ++origin) {
        for (bool clockwise : {true, false}) {
            for (float amount : {0.0f, 0.1f, 0.125f, 0.3f, 0.5f, 0.62f, 0.875f, 1.0f}) {
                std::vector<UnitQuad> pieces;
                engine::RadialFill360(amount, origin, clockwise, pieces);
                // Probe directions every 7.5°, skipping those right at the edge of the sweep.
                for (float degrees = 3.75f; degrees < 360.0f; degrees += 7.5f) {
                    // An amount of 0.3 ends at 108°, for example, so the probe at 108.75° is left
                    // out.
                    if (std::abs(degrees - amount * 360.0f) < 2.0f) {
                        continue;
                    }
                    // Positive angles turn anticlockwise when y points up, so a clockwise sweep
                    // needs the negative sign. From the top, 90° clockwise turns (0, 1) into (1,
                    // 0).
                    const float a = degrees * pi / 180.0f * (clockwise ? -1.0f : 1.0f);
                    const glm::vec2 s = starts[origin];
                    const glm::vec2 d(s.x * std::cos(a) - s.y * std::sin(a),
                                      s.x * std::sin(a) + s.y * std::cos(a));
                    // One probe near the centre and one near the border. Staying below 0.5 keeps
                    // each point inside the unit square in every direction.
                    for (float reach : {0.1f, 0.45f}) {
                        const glm::vec2 p = glm::vec2(0.5f) + d * reach;
                        EXPECT_EQ(PiecesContain(pieces, p), degrees < amount * 360.0f)
                            << "origin " << origin << " cw " << clockwise << " amount " << amount << " at "
                            << degrees << "° reach " << reach;
                    }
                }
            }
        }
    }
}

TEST(FillGeometryTest, RadialQuarterFromTheTopClockwiseIsTheTopRightQuadrant) {
    std::vector<UnitQuad> pieces;
    engine::RadialFill360(0.25f, 2, true, pieces);
    // This point is about 0.64 from the centre, so the fill has to reach the corners of the square
    // and not just a circle inside it.
    EXPECT_TRUE(PiecesContain(pieces, {0.95f, 0.95f}));
    EXPECT_FALSE(PiecesContain(pieces, {0.05f, 0.95f}));
    EXPECT_FALSE(PiecesContain(pieces, {0.95f, 0.05f}));
}

class ImageFillTest : public ui_test::UiFixture {};

TEST_F(ImageFillTest, AFilledImageMapsItsPiecesOntoItsRectangleAndSprite) {
    auto& rect = Element("Bar", {100, 200}, {200, 100});
    auto* image = rect.Object().AddComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->SetFillAmount(0.5f);
    image->color = engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
    Step();
    const auto& quads = ui().DrawList().quads;
    ASSERT_EQ(quads.size(), 1u);
    // Half of the 200 pixel width is filled, so the quad runs from x 100 to 200 at the full height
    // of 100. Positions 0 and 2 are opposite corners.
    EXPECT_EQ(quads[0].positions[0], glm::vec2(100, 200));
    EXPECT_EQ(quads[0].positions[2], glm::vec2(200, 300));
    EXPECT_EQ(quads[0].color, image->color);
    EXPECT_EQ(quads[0].texture, engine::UiTexture::Sprites);

    image->fillMethod = engine::FillMethod::Radial360;
    image->SetFillAmount(0.6f);
    Step();
    EXPECT_EQ(ui().DrawList().quads.size(), 3u);  // two full quarters and part of a third
    image->SetFillAmount(2.0f);                   // clamped
    EXPECT_EQ(image->FillAmount(), 1.0f);
}

}  // namespace
