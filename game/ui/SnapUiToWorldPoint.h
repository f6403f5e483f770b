#pragma once

#include <glm/glm.hpp>
#include <utility>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

// When a snapper repositions its UI: after the rig placed the rendering camera, or after all updates.
enum class SnapUpdateMethod : int { AfterCameraUpdate = 0, AfterFrameUpdates = 1 };

}  // namespace game

template <>
struct engine::EnumNames<game::SnapUpdateMethod> {
    static constexpr std::pair<game::SnapUpdateMethod, const char*> values[] = {
        {game::SnapUpdateMethod::AfterCameraUpdate, "AfterCameraUpdate"},
        {game::SnapUpdateMethod::AfterFrameUpdates, "AfterFrameUpdates"}};
};

namespace game {

// Keeps a UI element over a moving world point, offset in screen pixels, and raises Snapped after every
// placement (also when there was nothing to place). A point behind the camera would land mirrored onto
// the view, so the element is left where it was until the point comes back in front.
class SnapUiToWorldPoint : public engine::Component {
public:
    static constexpr const char* TypeName = "SnapUiToWorldPoint";

    engine::Ref<engine::Transform> snapPoint;
    glm::vec3 uiOffset{0.0f};
    SnapUpdateMethod snapUpdateMethod = SnapUpdateMethod::AfterCameraUpdate;
    // Its own rectangle, and the main camera, when empty.
    engine::Ref<engine::RectTransform> ui;
    engine::Ref<engine::Camera> camera;

    void Reflect(engine::Fields& fields) override;

    engine::Event<>& Snapped() { return _snapped; }
    void SetPoint(engine::Transform* point) { snapPoint = point; }
    void ResetPoint() { snapPoint = nullptr; }
    // Places the element now.
    void Snap();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void CameraUpdated(engine::CameraBrain& brain);

    engine::Signal<> _snapped{"SnapUiToWorldPoint.Snapped"};
};

// Keeps a UI element over a fixed world position, after each camera update; left in place while the
// position is behind the camera.
class SnapUiToWorldPosition : public engine::Component {
public:
    static constexpr const char* TypeName = "SnapUiToWorldPosition";

    engine::Ref<engine::RectTransform> ui;
    glm::vec3 snapPosition{0.0f};

    void Reflect(engine::Fields& fields) override;

    void SetPosition(const glm::vec3& position) { snapPosition = position; }
    void Snap();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CameraUpdated(engine::CameraBrain& brain);

    engine::Ref<engine::Camera> _camera;
};

// Puts `ui`'s pivot on the screen point of `world`, plus `offset`; false (nothing moved) for a point
// behind the camera.
bool SnapToWorld(engine::RectTransform& ui, const engine::Camera& camera, const glm::vec3& world,
                 const glm::vec3& offset);

}  // namespace game
