/*
 * Converts between an element's anchored position and screen pixels through its nearest ancestor
 * that has a rectangle. Of adds the anchor base to the anchored position and maps the sum to the
 * screen; AnchoredFor maps the screen point into the parent's space and takes the same base away,
 * so one reverses the other.
 */
#include "game/ui/UiScreenPosition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game::UiScreenPosition {

namespace {

// Plain objects between an element and its parent element pass the parent's rectangle through.
const engine::RectTransform* ParentRect(const engine::RectTransform& rect) {
    for (const engine::Transform* t = rect.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const auto* parent = t->Object().GetComponent<engine::RectTransform>()) {
            return parent;
        }
    }
    return nullptr;
}

// Where the pivot sits in the parent's own space when the anchored position is zero.
glm::vec2 AnchorBase(const engine::RectTransform& rect, const engine::RectTransform& parent) {
    const engine::UiRect& area = parent.Rect();
    const glm::vec2 size = area.Size();
    const glm::vec2 low = area.min + size * rect.anchorMin;
    const glm::vec2 high = area.min + size * rect.anchorMax;
    // In a parent area from (0, 0) to (200, 100), both anchors at (0.5, 0.5) give (100, 50)
    // whatever the pivot. Anchors (0, 0) and (1, 1) with a pivot of (0.5, 0) give (100, 0).
    return low + (high - low) * rect.pivot;
}

}  // namespace

glm::vec2 Of(const engine::RectTransform& rect) {
    const engine::RectTransform* parent = ParentRect(rect);
    if (parent == nullptr) {
        return glm::vec2(rect.LocalToScreen() * glm::vec3(0.0f, 0.0f, 1.0f));
    }
    const glm::vec2 local = AnchorBase(rect, *parent) + rect.anchoredPosition;
    return glm::vec2(parent->LocalToScreen() * glm::vec3(local, 1.0f));
}

glm::vec2 AnchoredFor(const engine::RectTransform& rect, glm::vec2 screen) {
    const engine::RectTransform* parent = ParentRect(rect);
    if (parent == nullptr) {
        // With no parent space to convert into, the screen point itself serves as the anchored
        // position.
        return screen;
    }
    return parent->ScreenToLocal(screen) - AnchorBase(rect, *parent);
}

void Set(engine::RectTransform& rect, glm::vec2 screen) {
    rect.anchoredPosition = AnchoredFor(rect, screen);
}

}  // namespace game::UiScreenPosition
