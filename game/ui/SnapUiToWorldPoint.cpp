/*
 * Keeps UI elements over points of the world by projecting the point through a camera and moving
 * the element there. SnapUiToWorldPoint follows a transform and snaps either on the camera's
 * update or in late update, as its mode says; SnapUiToWorldPosition holds a fixed position and
 * snaps on the camera's update. Both end in SnapToWorld, and both give up their subscription in
 * OnDisable.
 */
#include "game/ui/SnapUiToWorldPoint.h"

#include "engine/camera/CameraRig.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UiScreenPosition.h"

namespace game {
namespace {

// An element that comes on for the first time (the X-ray window at the shot's hit) may sit in a parent the
// layout has never placed; converting against that would put it off by the parent's whole offset for a
// frame, so the layout runs now.
void LayOutUnplacedParent(engine::RectTransform& ui) {
    for (const engine::Transform* t = ui.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const auto* parent = t->Object().GetComponent<engine::RectTransform>()) {
            // Only the nearest ancestor with a rectangle is checked, and the walk ends there
            // whether or not a layout was needed.
            if (!parent->Resolved()) {
                if (engine::UiSystem* layout = ui.GetWorld().Find<engine::UiSystem>()) {
                    layout->Layout();
                }
            }
            return;
        }
    }
}

}  // namespace

bool SnapToWorld(engine::RectTransform& ui, const engine::Camera& camera, const glm::vec3& world,
                 const glm::vec3& offset) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    // A negative depth means the point is behind the camera; the element then keeps its old place
    // and the caller gets false.
    if (screen.z < 0.0f) {
        return false;
    }
    LayOutUnplacedParent(ui);
    // The offset is added after projection, so it is in screen units: a point at (400, 300) with
    // an offset of (0, 50) puts the element at (400, 350).
    UiScreenPosition::Set(ui, glm::vec2(screen + offset));
    return true;
}

void SnapUiToWorldPoint::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, snapPoint);
    LONGSHOT_FIELD(fields, uiOffset);
    LONGSHOT_FIELD(fields, snapUpdateMethod);
    LONGSHOT_FIELD(fields, ui);
    LONGSHOT_FIELD(fields, camera);
}

void SnapUiToWorldPoint::OnCreate() {
    if (!ui) {
        ui = Object().GetComponent<engine::RectTransform>();
    }
    if (!camera) {
        camera = engine::Camera::Main(GetWorld());
    }
}

void SnapUiToWorldPoint::OnEnable() {
    // The mode is checked for the subscription only here, so a switch to AfterCameraUpdate takes
    // effect at the next enable.
    if (snapUpdateMethod == SnapUpdateMethod::AfterCameraUpdate) {
        GetWorld().Get<engine::CameraRig>().CameraUpdated().Subscribe(this,
                                                                      &SnapUiToWorldPoint::CameraUpdated);
    }
}

void SnapUiToWorldPoint::OnDisable() {
    // Done in either mode, because the mode may have changed since OnEnable.
    GetWorld().Get<engine::CameraRig>().CameraUpdated().Unsubscribe(this, &SnapUiToWorldPoint::CameraUpdated);
}

void SnapUiToWorldPoint::OnLateUpdate() {
    if (snapUpdateMethod == SnapUpdateMethod::AfterFrameUpdates) {
        Snap();
    }
}

void SnapUiToWorldPoint::CameraUpdated(engine::CameraBrain&) {
    Snap();
}

void SnapUiToWorldPoint::Snap() {
    engine::RectTransform* element = ui.Get();
    engine::Transform* point = snapPoint.Get();
    engine::Camera* view = camera.Get();
    if (element != nullptr && point != nullptr && view != nullptr) {
        SnapToWorld(*element, *view, point->Position(), uiOffset);
    }
    // Raised even when a missing reference or a point behind the camera left the element where it
    // was.
    _snapped.Raise();
}

void SnapUiToWorldPosition::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, ui);
    LONGSHOT_FIELD(fields, snapPosition);
}

void SnapUiToWorldPosition::OnCreate() {
    // The main camera is taken once, at creation; a later change of main camera is not followed.
    _camera = engine::Camera::Main(GetWorld());
}

void SnapUiToWorldPosition::OnEnable() {
    GetWorld().Get<engine::CameraRig>().CameraUpdated().Subscribe(this,
                                                                  &SnapUiToWorldPosition::CameraUpdated);
}

void SnapUiToWorldPosition::OnDisable() {
    GetWorld().Get<engine::CameraRig>().CameraUpdated().Unsubscribe(this,
                                                                    &SnapUiToWorldPosition::CameraUpdated);
}

void SnapUiToWorldPosition::CameraUpdated(engine::CameraBrain&) {
    Snap();
}

void SnapUiToWorldPosition::Snap() {
    engine::RectTransform* element = ui.Get();
    engine::Camera* view = _camera.Get();
    if (element != nullptr && view != nullptr) {
        SnapToWorld(*element, *view, snapPosition, glm::vec3(0.0f));
    }
}

}  // namespace game
