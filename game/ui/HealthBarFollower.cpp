/*
 * Projects a world point to the screen and puts the bar's rectangle there. OnEnable connects Place
 * to the camera rig phase of the frame, and OnDisable disconnects it. Place leaves the bar where
 * it is when the rectangle, target, main camera or canvas is missing.
 */
#include "game/ui/HealthBarFollower.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void HealthBarFollower::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, target);
    LONGSHOT_FIELD(fields, worldOffset);
}

void HealthBarFollower::OnEnable() {
    // Camera rig first (it subscribed when the scene started), then this, then the UI layout.
    _cameraPhase = GetWorld().Phase(engine::FramePhase::CameraRig).Connect(this, [this] { Place(); });
    // Places the bar at once rather than waiting for the next camera phase.
    Place();
}

void HealthBarFollower::OnDisable() {
    _cameraPhase.Disconnect();
}

void HealthBarFollower::Place() {
    auto* rect = Object().GetComponent<engine::RectTransform>();
    engine::Transform* point = target.Get();
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    auto* canvas = Object().GetComponentInParent<engine::Canvas>();
    if (rect == nullptr || point == nullptr || camera == nullptr || canvas == nullptr) {
        return;
    }
    // Both anchors go to the parent's zero corner, so the anchored position counts from there.
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(point->Position() + worldOffset);
    if (screen.z <= 0.0f) {
        rect->anchoredPosition = Parked;
        return;
    }
    const float scale = canvas->ScaleFactor(glm::vec2(GetWorld().Get<engine::Screen>().Size()));
    // Screen pixels become canvas units: at a scale of 2, pixel (800, 600) becomes (400, 300).
    rect->anchoredPosition = glm::vec2(screen) / scale;
}

}  // namespace game
