/*
 * Limits a canvas position to a box or a circle around its anchor. Initialize must run first,
 * because the scale comes from the canvas given there. The box is worked out again when the screen
 * size changes, while the circle keeps the scale read at Initialize.
 */
#include "game/ui/AnchoredPositionClamp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace game {

float AnchoredPositionClamp::CanvasScale(const engine::RectTransform& canvas) const {
    float scale = canvas.GetTransform().LocalScale().x;
    if (const auto* root = canvas.Object().GetComponent<engine::Canvas>()) {
        scale = root->ScaleFactor(glm::vec2(GetWorld().Get<engine::Screen>().Size()));
    }
    // Refresh divides by the result, so a zero or negative scale becomes 1.
    return scale > 0.0f ? scale : 1.0f;
}

void BoundsAnchoredPositionClamp::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, padding);
}

void BoundsAnchoredPositionClamp::Initialize(engine::RectTransform& canvas) {
    _canvas = &canvas;
    // No real screen has this size, so the Refresh below cannot return early for an unchanged
    // screen.
    _screen = glm::ivec2(-1);
    Refresh();
}

// Follows the screen size, so a resized window keeps marks on its border.
void BoundsAnchoredPositionClamp::Refresh() {
    const glm::ivec2 screen = GetWorld().Get<engine::Screen>().Size();
    if (screen == _screen || !_canvas) {
        return;
    }
    _screen = screen;
    // A 1920 by 1080 screen with padding 100 and scale 2 gives extents of (455, 245).
    const float s = CanvasScale(*_canvas);
    // A padding wider than the screen leaves only the centre.
    _extents = glm::max((glm::vec2(screen) - glm::vec2(padding)) / s * 0.5f, glm::vec2(0.0f));
}

glm::vec3 BoundsAnchoredPositionClamp::Clamp(const engine::RectTransform& rectTransform) {
    Refresh();
    const glm::vec2 a = rectTransform.anchoredPosition;
    const float ex = _extents.x;
    const float ey = _extents.y;
    if (ex <= 0.0f || ey <= 0.0f) {
        return glm::vec3(0.0f);
    }
    const float fy = std::abs(a.y) > ey ? std::abs(a.y) / ey : 0.0f;
    const float fx = std::abs(a.x) > ex ? std::abs(a.x) / ex : 0.0f;
    // Dividing both axes by the larger excess keeps the direction: with extents (455, 245), the
    // point (910, 100) gives m = 2 and becomes (455, 50).
    const float m = std::max(fx, fy);
    if (m == 0.0f) {
        return glm::vec3(a, 0.0f);
    }
    return glm::vec3(a / m, 0.0f);
}

void RadiusAnchoredPositionClamp::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, radius, {0.0, 1e6});
}

void RadiusAnchoredPositionClamp::Initialize(engine::RectTransform& canvas) {
    _scale = CanvasScale(canvas);
}

glm::vec3 RadiusAnchoredPositionClamp::Clamp(const engine::RectTransform& rectTransform) {
    const glm::vec2 a = rectTransform.anchoredPosition;
    const float limit = radius * _scale;
    const float length = glm::length(a);
    if (length <= limit || length == 0.0f) {
        return glm::vec3(a, 0.0f);
    }
    // With limit 200, the point (300, 400) has length 500 and becomes (120, 160).
    return glm::vec3(a / length * limit, 0.0f);
}

}  // namespace game
