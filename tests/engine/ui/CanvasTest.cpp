#include <cmath>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::UiRect;

TEST(CanvasScaleTest, MatchesWidthHeightOrABlendOfTheTwo) {
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    };
    const Case cases[] = {
        {{1080, 1920}, 1.0f, 1.0f},  {{540, 960}, 1.0f, 0.5f},   {{540, 960}, 0.0f, 0.5f},
        {{1080, 2400}, 1.0f, 1.25f}, {{1080, 2400}, 0.0f, 1.0f}, {{1080, 2400}, 0.5f, std::sqrt(1.25f)},
        {{2160, 1920}, 1.0f, 1.0f},  {{2160, 1920}, 0.0f, 2.0f}, {{0, 0}, 1.0f, 1.0f},
    };
    engine::Canvas canvas;
    for (const Case& c : cases) {
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
}

class RectResolutionTest : public ui_test::UiFixture {};

TEST_F(RectResolutionTest, PointAnchorsPinAndStretchAnchorsFollowTheParent) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UiRect expected;  // on the 1080 × 1920 reference screen
    };
    const Case cases[] = {
        // Centred point, centred pivot.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{490, 935}, {590, 985}}},
        // Bottom-left point, bottom-left pivot, offset.
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{10, 20}, {110, 70}}},
        // Top-right point, top-right pivot, pulled inwards.
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {{970, 1810}, {1070, 1910}}},
        // Full stretch.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1080, 1920}}},
        // Stretch with margins (a negative size delta shrinks the span).
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {{50, 100}, {1030, 1820}}},
        // Horizontal stretch, fixed height.
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 10}, {0, 100}, {{0, 920}, {1080, 1020}}},
    };
    auto& object = scene().CreateObject("Element", &canvasObject->GetTransform());
    auto* rect = object.AddComponent<engine::RectTransform>();
    for (const Case& c : cases) {
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.position;
        rect->sizeDelta = c.sizeDelta;
        ui().Layout();
        EXPECT_TRUE(ui_test::RectNear(rect->ScreenRect(), c.expected));
    }
    // The same on a half-size screen lands at half the pixels.
    SetScreen(540, 960);
    ui().Layout();
    EXPECT_TRUE(ui_test::RectNear(rect->ScreenRect(), {{0, 460}, {540, 510}}));
}

TEST_F(RectResolutionTest, ChildrenResolveInsideTheirParentAndFollowScaleAndRotation) {
    auto& parent = Element("Parent", {100, 200}, {400, 300});
    auto& child = Element("Child", {0, 0}, {0, 0}, &parent.Object());
    child.anchorMin = {0.5f, 0.5f};
    child.anchorMax = {1.0f, 1.0f};
    ui().Layout();
    EXPECT_TRUE(ui_test::RectNear(child.ScreenRect(), {{300, 350}, {500, 500}}));

    // Scaling the parent by 2 about its bottom-left pivot doubles the child's offset and size.
    parent.GetTransform().SetLocalScale({2, 2, 1});
    ui().Layout();
    EXPECT_TRUE(ui_test::RectNear(child.ScreenRect(), {{500, 500}, {900, 800}}));

    // A quarter turn about the pivot swaps the box's width and height.
    parent.GetTransform().SetLocalScale({1, 1, 1});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ui().Layout();
    EXPECT_TRUE(ui_test::RectNear(parent.ScreenRect(), {{-200, 200}, {100, 600}}, 1e-2f));
    EXPECT_TRUE(parent.ContainsScreenPoint({0, 400}));
    EXPECT_FALSE(parent.ContainsScreenPoint({300, 300}));
}

}  // namespace
