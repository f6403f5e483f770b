/*
 * Answers where on the screen a UI element or a world point is, computed afresh on each call.
 */
#include "game/ui/SnapPoint.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/ui/UiScreenPosition.h"

namespace game {

void SnapPointUI::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, point);
}

glm::vec3 SnapPointUI::Position() const {
    const engine::RectTransform* rect = point ? point.Get() : Object().GetComponent<engine::RectTransform>();
    // With no rectangle at all the result is the zero vector, the same value as the screen's
    // bottom-left corner.
    return rect != nullptr ? glm::vec3(UiScreenPosition::Of(*rect), 0.0f) : glm::vec3(0.0f);
}

void SnapPointWorldToUI::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, worldPoint);
    LONGSHOT_FIELD(fields, camera);
}

glm::vec3 SnapPointWorldToUI::Position() const {
    const engine::Camera* view = camera ? camera.Get() : engine::Camera::Main(GetWorld());
    const engine::Transform* target = worldPoint.Get();
    // A missing camera or target also gives zero, whose depth does not read as behind the camera.
    if (view == nullptr || target == nullptr) {
        return glm::vec3(0.0f);
    }
    return view->WorldToScreenPoint(target->Position());
}

}  // namespace game
