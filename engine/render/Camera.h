#pragma once

#include <glm/glm.hpp>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<CameraClearFlags, const char*> values[] = {
        {CameraClearFlags::Skybox, "Skybox"},
        {CameraClearFlags::SolidColor, "SolidColor"},
        {CameraClearFlags::Depth, "Depth"},
        {CameraClearFlags::Nothing, "Nothing"}};
};

// A perspective view from its object's transform (looking along +Z). Screen points are pixels of its
// output (the screen, or its target texture) with the origin bottom-left; viewport points run 0..1; the
// z of both is the distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    static constexpr const char* TypeName = "Camera";
    static constexpr const char* MainCameraTag = "MainCamera";

    // Vertical, degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    // Cameras draw in ascending depth; later ones draw over earlier ones.
    float depth = 0.0f;
    RenderTexture* targetTexture = nullptr;
    // Physics-style layer mask of what it draws.
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    void Reflect(Fields& fields) override;

    // Width and height in pixels of what it draws into.
    glm::ivec2 PixelSize() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    // The camera tagged "MainCamera" if one is enabled, else the deepest screen camera; nothing if none.
    static Camera* Main(World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Projection maths on plain values, shared by the component and the renderer.
glm::mat4 CameraViewMatrix(const glm::vec3& position, const glm::quat& rotation);

}  // namespace engine
