#pragma once

#include "engine/ui/RectTransform.h"

namespace game::RectTransformExtension {

// Replace one component of the anchored position or of the size, keeping the other.
inline void SetAnchoredX(engine::RectTransform& rect, float x) {
    rect.anchoredPosition.x = x;
}
inline void SetAnchoredY(engine::RectTransform& rect, float y) {
    rect.anchoredPosition.y = y;
}
inline void SetSizeDeltaX(engine::RectTransform& rect, float x) {
    rect.sizeDelta.x = x;
}
inline void SetSizeDeltaY(engine::RectTransform& rect, float y) {
    rect.sizeDelta.y = y;
}

}  // namespace game::RectTransformExtension
