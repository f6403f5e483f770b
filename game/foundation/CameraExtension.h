#pragma once

#include <glm/glm.hpp>

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game::CameraExtension {

// Where a world point lands in a canvas's own units, measured from the canvas's pivot: the camera's
// viewport point scaled by the canvas rectangle's size, less the pivot's share of it. The canvas is the
// laid-out rectangle of the canvas object (its size is the screen in reference units).
glm::vec2 WorldToCanvasPosition(const engine::Camera& camera, const engine::RectTransform& canvas,
                                const glm::vec3& position);

}  // namespace game::CameraExtension
