#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace game::UiScreenPosition {

// A UI element's pivot in screen pixels (origin bottom-left), from its anchored position and its
// parent's last layout, so it is right even before the element itself is laid out again.
glm::vec2 Of(const engine::RectTransform& rect);
// The anchored position that puts the element's pivot on a screen point.
glm::vec2 AnchoredFor(const engine::RectTransform& rect, glm::vec2 screen);
// Moves the element's pivot onto a screen point.
void Set(engine::RectTransform& rect, glm::vec2 screen);

}  // namespace game::UiScreenPosition
