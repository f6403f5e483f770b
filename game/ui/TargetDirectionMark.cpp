/*
 * Caches the object's own rectangle on creation and reads or writes the anchored position through
 * it. Without a rectangle the getter gives zero and the setter does nothing.
 */
#include "game/ui/TargetDirectionMark.h"

#include "engine/core/SceneObject.h"

namespace game {

void TargetDirectionMark::OnCreate() {
    PoolObject::OnCreate();
    _rectTransform = Object().GetComponent<engine::RectTransform>();
}

glm::vec3 TargetDirectionMark::AnchoredPosition() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect != nullptr ? glm::vec3(rect->anchoredPosition, 0.0f) : glm::vec3(0.0f);
}

void TargetDirectionMark::SetAnchoredPosition(const glm::vec3& position) {
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        rect->anchoredPosition = glm::vec2(position);
    }
}

}  // namespace game
