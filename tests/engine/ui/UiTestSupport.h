/*
 * Gives UI tests a world with a canvas, short access to the UI system and input events, and a way
 * to place elements by corner and size. A test builds its elements, changes them or pushes events,
 * then calls Step() before looking at the results. RectNear compares rectangles where rounding
 * rules out exact equality.
 */
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/WorldFixture.h"

namespace ui_test {

// A world with one canvas on a screen of the reference size (scale 1), unless a test resizes it.
class UiFixture : public testing_support::WorldFixture {
protected:
    UiFixture() {
        canvasObject = &scene().CreateObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::RectTransform>();
    }

    engine::UiSystem& ui() { return world.Get<engine::UiSystem>(); }
    engine::InputEvents& events() { return world.Get<engine::Input>().Events(); }
    void SetScreen(int width, int height) {
        // The step lets the new size take effect before the caller looks at any layout.
        world.Get<engine::Screen>().SetSize({width, height});
        Step();
    }

    // A child element with point anchors at the parent's bottom-left, so `min` is its bottom-left corner.
    engine::RectTransform& Element(const std::string& name, glm::vec2 min, glm::vec2 size,
                                   engine::SceneObject* parent = nullptr) {
        // Without a parent the element hangs under the canvas. With one, min counts from the
        // parent's corner: {10, 10} inside a parent at {100, 100} starts at (110, 110).
        auto& object =
            scene().CreateObject(name, &(parent != nullptr ? parent : canvasObject)->GetTransform());
        auto* rect = object.AddComponent<engine::RectTransform>();
        // Equal anchors make sizeDelta the full size instead of a difference from the parent's,
        // and the zero pivot makes anchoredPosition the bottom-left corner.
        rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
        rect->pivot = glm::vec2(0.0f);
        rect->anchoredPosition = min;
        rect->sizeDelta = size;
        return *rect;
    }

    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Both corners must agree within the tolerance on each axis. Returning an AssertionResult lets
// EXPECT_TRUE print both rectangles on failure.
inline ::testing::AssertionResult RectNear(const engine::UiRect& actual, const engine::UiRect& expected,
                                           float tolerance = 1e-3f) {
    const bool near =
        glm::all(glm::lessThanEqual(glm::abs(actual.min - expected.min), glm::vec2(tolerance))) &&
        glm::all(glm::lessThanEqual(glm::abs(actual.max - expected.max), glm::vec2(tolerance)));
    if (near) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.min.x << "," << actual.min.y << ")-(" << actual.max.x << "," << actual.max.y
           << ") expected (" << expected.min.x << "," << expected.min.y << ")-(" << expected.max.x << ","
           << expected.max.y << ")";
}

}  // namespace ui_test
