/*
 * Lays children out in a row by rewriting their anchors, sizes and positions. Arrange passes over
 * them three times: to count them, to add up their widths and to place them. The first two passes
 * change nothing, so all three see the same sizes. The children must be resolved afterwards for
 * the new values to show.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class Visit>
void ForEachLaidOut(const Transform& transform, Visit&& visit) {
    for (Transform* child : transform.Children()) {
        SceneObject& object = child->Object();
        if (object.ActiveSelf() && !object.IsDestroyed()) {
            if (RectTransform* rect = object.GetComponent<RectTransform>()) {
                visit(*rect);
            }
        }
    }
}

// Whatever anchors a child came with, it keeps the size it had inside this rectangle.
glm::vec2 KeptSize(const RectTransform& child, glm::vec2 parentSize) {
    // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give 180. Once Arrange has
    // pinned the anchors the span is zero and sizeDelta is the whole size, so arranging again
    // changes nothing.
    return (child.anchorMax - child.anchorMin) * parentSize + child.sizeDelta;
}

}  // namespace

// Passes over the children rather than lists of them: this runs in every layout.
void HorizontalLayoutGroup::Arrange(const UiRect& ownRect) const {
    const glm::vec2 parentSize = ownRect.Size();
    size_t count = 0;
    ForEachLaidOut(GetTransform(), [&](const RectTransform&) { ++count; });
    if (count == 0) {
        return;
    }
    // One gap fewer than children; the return above keeps the unsigned count - 1 from wrapping.
    float rowWidth = spacing * static_cast<float>(count - 1);
    ForEachLaidOut(GetTransform(),
                   [&](const RectTransform& child) { rowWidth += KeptSize(child, parentSize).x; });
    const glm::vec2 anchor = AnchorFraction(childAlignment);
    const float innerWidth = parentSize.x - padding.left - padding.right;
    const float innerHeight = parentSize.y - padding.top - padding.bottom;
    // With 300 inside, a row of 200 and anchor.x at 0.5, the row starts 50 past the left padding.
    // A row that is too wide makes the slack negative and sticks out according to the alignment.
    float x = padding.left + (innerWidth - rowWidth) * anchor.x;
    ForEachLaidOut(GetTransform(), [&](RectTransform& child) {
        const glm::vec2 size = KeptSize(child, parentSize);
        const float yFromTop = padding.top + (innerHeight - size.y) * (1.0f - anchor.y);
        child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
        child.sizeDelta = size;
        // Goes from the child's top-left corner to its pivot, negating y because it grows upward.
        // A 40 by 20 child with a centred pivot, x = 10 and yFromTop = 5 lands at (30, -15).
        child.anchoredPosition = {x + child.pivot.x * size.x, -(yFromTop + (1.0f - child.pivot.y) * size.y)};
        x += size.x + spacing;
    });
}

}  // namespace engine
