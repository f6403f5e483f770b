#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Arrange(const UiRect& ownRect) const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        SceneObject& object = child->Object();
        if (object.ActiveSelf() && !object.IsDestroyed()) {
            if (RectTransform* rect = object.GetComponent<RectTransform>()) {
                children.push_back(rect);
            }
        }
    }
    if (children.empty()) {
        return;
    }
    const glm::vec2 parentSize = ownRect.Size();
    std::vector<glm::vec2> sizes;
    float rowWidth = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        // Whatever anchors a child came with, it keeps the size it had inside this rectangle.
        const glm::vec2 size = (child->anchorMax - child->anchorMin) * parentSize + child->sizeDelta;
        sizes.push_back(size);
        rowWidth += size.x;
    }
    const glm::vec2 anchor = AnchorFraction(childAlignment);
    const float innerWidth = parentSize.x - padding.left - padding.right;
    const float innerHeight = parentSize.y - padding.top - padding.bottom;
    float x = padding.left + (innerWidth - rowWidth) * anchor.x;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const glm::vec2 size = sizes[i];
        const float yFromTop = padding.top + (innerHeight - size.y) * (1.0f - anchor.y);
        child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
        child.sizeDelta = size;
        child.anchoredPosition = {x + child.pivot.x * size.x, -(yFromTop + (1.0f - child.pivot.y) * size.y)};
        x += size.x + spacing;
    }
}

}  // namespace engine
