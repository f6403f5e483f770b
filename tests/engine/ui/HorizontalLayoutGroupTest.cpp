/*
 * Lays out a row of two children on the reference screen and compares their screen rectangles with
 * positions worked out by hand. The fixture builds the row, its layout group and the children; a
 * test then changes the alignment or a child and calls Layout directly, without stepping a frame.
 */
#include "UiTestSupport.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace {

class HorizontalLayoutGroupTest : public ui_test::UiFixture {
protected:
    HorizontalLayoutGroupTest() {
        // 500 × 100 in the middle of the reference screen: x 290..790, y 910..1010.
        auto& object = scene().CreateObject("Row", &canvasObject->GetTransform());
        row = object.AddComponent<engine::RectTransform>();
        row->sizeDelta = {500, 100};
        group = object.AddComponent<engine::HorizontalLayoutGroup>();
        // The 10 is the left padding and the 5 the top one, so the children are placed within x
        // 300..790 and y 910..1005.
        group->padding = {10, 0, 5, 0};
        group->spacing = 5;
        first = &Element("First", {0, 0}, {100, 50}, &object);
        second = &Element("Second", {0, 0}, {60, 80}, &object);
    }

    engine::RectTransform* row = nullptr;
    engine::HorizontalLayoutGroup* group = nullptr;
    engine::RectTransform* first = nullptr;
    engine::RectTransform* second = nullptr;
};

TEST_F(HorizontalLayoutGroupTest, PlacesChildrenLeftToRightInsideThePadding) {
    struct Case {
        engine::TextAnchor alignment;
        engine::UiRect first;
        engine::UiRect second;
    };
    // The row takes 100 + 5 + 60 = 165. Centred, it starts at 300 + (490 - 165) / 2 = 462.5;
    // aligned right, at 790 - 165 = 625, with the second child at 625 + 105 = 730.
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, {{300, 955}, {400, 1005}}, {{405, 925}, {465, 1005}}},
        // Row of 165 centred in the 490 × 95 inside the padding.
        {engine::TextAnchor::MiddleCenter,
         {{462.5f, 932.5f}, {562.5f, 982.5f}},
         {{567.5f, 917.5f}, {627.5f, 997.5f}}},
        {engine::TextAnchor::LowerRight, {{625, 910}, {725, 960}}, {{730, 910}, {790, 990}}},
    };
    for (const Case& c : cases) {
        group->childAlignment = c.alignment;
        ui().Layout();
        EXPECT_TRUE(ui_test::RectNear(first->ScreenRect(), c.first)) << static_cast<int>(c.alignment);
        EXPECT_TRUE(ui_test::RectNear(second->ScreenRect(), c.second)) << static_cast<int>(c.alignment);
    }
}

TEST_F(HorizontalLayoutGroupTest, SkipsInactiveChildrenAndKeepsStretchedSizes) {
    // The inactive child gives up its spacing as well as its width, so the second one starts at
    // 300 and not at 405.
    first->Object().SetActive(false);
    // A child stretched to the row's height keeps that height when the group pins it.
    second->anchorMin = {0, 0};
    second->anchorMax = {0, 1};
    // Vertically the size delta is added to the stretched span, so zero means the row's full 100.
    // Hung below the top padding, the child reaches from 1005 down to 905, past the row's lower
    // edge at 910.
    second->sizeDelta = {60, 0};
    ui().Layout();
    EXPECT_TRUE(ui_test::RectNear(second->ScreenRect(), {{300, 905}, {360, 1005}}));
    // Re-running the layout is stable.
    ui().Layout();
    EXPECT_TRUE(ui_test::RectNear(second->ScreenRect(), {{300, 905}, {360, 1005}}));
}

}  // namespace
