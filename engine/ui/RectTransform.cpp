/*
 * Works out where a UI element lies inside its parent and on the screen. Resolve turns the
 * anchors, pivot, offset and size into an own-space rectangle and a matrix, and SetResolved stores
 * them with the matrix's inverse. The corner, box and point queries read only those stored
 * results, so a parent has to be resolved before its children, and an edited field shows up only
 * after the next Resolve.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace engine {

void RectTransform::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, anchorMin);
    LONGSHOT_FIELD(fields, anchorMax);
    LONGSHOT_FIELD(fields, pivot);
    LONGSHOT_FIELD(fields, anchoredPosition);
    LONGSHOT_FIELD(fields, sizeDelta);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const glm::vec2 local[4] = {rect_.min, {rect_.max.x, rect_.min.y}, rect_.max, {rect_.min.x, rect_.max.y}};
    std::array<glm::vec2, 4> out{};
    for (int i = 0; i < 4; ++i) {
        out[static_cast<size_t>(i)] = glm::vec2(localToScreen_ * glm::vec3(local[i], 1.0f));
    }
    return out;
}

UiRect RectTransform::ScreenRect() const {
    const auto corners = ScreenCorners();
    UiRect box{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        box.min = glm::min(box.min, c);
        box.max = glm::max(box.max, c);
    }
    return box;
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    return glm::vec2(screenToLocal_ * glm::vec3(screen, 1.0f));
}

void RectTransform::Resolve(const UiRect& parentRect, const glm::mat3& parentToScreen) {
    const glm::vec2 parentSize = parentRect.Size();
    const glm::vec2 anchorLow = parentRect.min + parentSize * anchorMin;
    const glm::vec2 anchorHigh = parentRect.min + parentSize * anchorMax;
    // For a parent spanning 0 to 200, anchors 0.25 and 0.75 lie at 50 and 150; a sizeDelta of 10
    // then gives a size of 110.
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
    const glm::vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;

    const Transform& transform = GetTransform();
    const glm::vec2 scale(transform.LocalScale());
    // The roll is read from where the rotation sends the x axis, which leaves the matrix a plain
    // turn in the screen plane.
    const glm::vec3 right = transform.LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const float angle = std::atan2(right.y, right.x);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Column-major: translate to the pivot, then rotate, then scale.
    const glm::mat3 local(glm::vec3(c * scale.x, s * scale.x, 0.0f),
                          glm::vec3(-s * scale.y, c * scale.y, 0.0f), glm::vec3(pivotInParent, 1.0f));
    // The pivot becomes the origin, so scale and rotation turn about it: size 110 with pivot 0.5
    // spans -55 to 55. The parent's matrix goes on the left because a point passes through this
    // element's space first.
    SetResolved(UiRect{-pivot * size, (glm::vec2(1.0f) - pivot) * size}, parentToScreen * local);
}

void RectTransform::SetResolved(const UiRect& rect, const glm::mat3& localToScreen) {
    rect_ = rect;
    localToScreen_ = localToScreen;
    // A zero scale cannot be inverted: such an element is nowhere, so nothing maps into it.
    const float det = glm::determinant(localToScreen);
    screenToLocal_ = std::abs(det) > 1e-12f
                         ? glm::inverse(localToScreen)
                         : glm::mat3(glm::vec3(0), glm::vec3(0), glm::vec3(1e30f, 1e30f, 1));
    resolved_ = true;
}

}  // namespace engine
