/*
 * Converts a world point to canvas units by way of the camera's viewport.
 */
#include "game/foundation/CameraExtension.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game::CameraExtension {

glm::vec2 WorldToCanvasPosition(const engine::Camera& camera, const engine::RectTransform& canvas,
                                const glm::vec3& position) {
    const glm::vec3 v = camera.WorldToViewportPoint(position);
    const glm::vec2 size = canvas.Size();
    // Width 1000, pivot 0.5 and viewport x 0.75 give 750 - 500 = 250. Depth (v.z) is ignored.
    return {v.x * size.x - size.x * canvas.pivot.x, v.y * size.y - size.y * canvas.pivot.y};
}

}  // namespace game::CameraExtension
