/*
 * Maps points between world, viewport and screen for a perspective camera, and picks the world's
 * main camera. The screen functions only scale by PixelSize and hand over to the viewport ones,
 * which work from the transform, field of view and aspect. Enabled cameras keep themselves in
 * RenderWorld's list, and that list is what Main searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Camera::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, fieldOfView, {1, 179});
    LONGSHOT_FIELD(fields, nearClipPlane, {0.0001, 1e6});
    LONGSHOT_FIELD(fields, farClipPlane, {0.001, 1e7});
    LONGSHOT_FIELD(fields, clearFlags);
    LONGSHOT_FIELD(fields, backgroundColor);
    LONGSHOT_FIELD(fields, depth);
    LONGSHOT_FIELD(fields, targetTexture);
    LONGSHOT_FIELD(fields, cullingMask);
}

glm::ivec2 Camera::PixelSize() const {
    if (targetTexture != nullptr) {
        return {targetTexture->width, targetTexture->height};
    }
    return GetWorld().Get<Screen>().Size();
}

float Camera::Aspect() const {
    const glm::ivec2 size = PixelSize();
    // A height of 0 counts as 1 to avoid dividing by zero; 540 by 960 gives 0.5625.
    return static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
}

glm::mat4 CameraViewMatrix(const glm::vec3& position, const glm::quat& rotation) {
    // The world looks along +Z, GL's eye space along -Z: mirror z after moving into the camera's frame.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // With the camera unturned at the origin, a point at z = 5 lands at z = -5 in eye space, which
    // gives the perspective matrix a positive w of 5 in front of the camera.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    return CameraViewMatrix(t.Position(), t.Rotation());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    const Transform& t = GetTransform();
    const float distance = glm::dot(world - t.Position(), t.Forward());
    // A point behind the camera divides by a negative w and lands mirrored, as callers expect.
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    // z is the distance along the forward axis, not a depth-buffer value, so that
    // ViewportToWorldPoint can take the result back.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, distance};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = GetTransform();
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Undoes the projection: with a 90 degree field of view and aspect 1, viewport x = 1 at
    // distance 10 lies 10 to the right.
    const float x = (viewport.x * 2.0f - 1.0f) * tanHalf * Aspect() * viewport.z;
    const float y = (viewport.y * 2.0f - 1.0f) * tanHalf * viewport.z;
    return t.Position() + t.Right() * x + t.Up() * y + t.Forward() * viewport.z;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const glm::vec2 size = PixelSize();
    return {v.x * size.x, v.y * size.y, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 size = PixelSize();
    return ViewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    // The ray starts on the near plane, not at the eye. The direction needs nearClipPlane above 0,
    // or the two points coincide and there is nothing to normalize.
    const glm::vec3 onNear = ViewportToWorldPoint({viewport, nearClipPlane});
    return Ray{onNear, glm::normalize(onNear - GetTransform().Position())};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 size = PixelSize();
    return ViewportPointToRay(screen / size);
}

Camera* Camera::Main(World& world) {
    RenderWorld* render = world.Find<RenderWorld>();
    if (render == nullptr) {
        return nullptr;
    }
    Camera* best = nullptr;
    for (Camera* camera : render->cameras) {
        if (camera->IsDestroyed() || camera->targetTexture != nullptr) {
            continue;
        }
        const bool tagged = camera->Object().CompareTag(MainCameraTag);
        const bool bestTagged = best != nullptr && best->Object().CompareTag(MainCameraTag);
        // A tag beats any depth, so a tagged camera at depth 0 wins over an untagged one at 5.
        // Between equals in tag the greater depth wins, and a tie keeps the one listed first.
        if (best == nullptr || (tagged && !bestTagged) ||
            (tagged == bestTagged && camera->depth > best->depth)) {
            best = camera;
        }
    }
    return best;
}

void Camera::OnEnable() {
    RenderWorld::Add(GetWorld().Get<RenderWorld>().cameras, this);
}
void Camera::OnDisable() {
    RenderWorld::Remove(GetWorld().Get<RenderWorld>().cameras, this);
}

}  // namespace engine
