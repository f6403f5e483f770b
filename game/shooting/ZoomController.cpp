/*
 * Keeps the current view in one flag and applies it to the cameras, aim angles, zoom control,
 * scope view, crosshair and weapon. Zoom and ZoomOut mirror each other: they copy the aim while
 * the flag still names the old view, flip the flag, then switch the objects. Load must supply the
 * cameras first; without them the camera steps do nothing and the stage getters return null.
 * Releases arrive from the input handler while the component is enabled.
 */
#include "game/shooting/ZoomController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/shooting/InputHandler.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(active);
    }
}
void SetCameraActive(const engine::Ref<engine::VirtualCamera>& camera, bool active) {
    if (engine::VirtualCamera* c = camera.Get()) {
        c->Object().SetActive(active);
    }
}
// Pan and tilt, tilt first as the views expect.
void CopyAngles(const engine::PovStage* from, engine::PovStage* to) {
    if (from != nullptr && to != nullptr) {
        to->vertical.value = from->vertical.value;
        to->horizontal.value = from->horizontal.value;
    }
}
}  // namespace

void ZoomController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, zoomButton);
    LONGSHOT_FIELD(fields, zoomView);
    LONGSHOT_FIELD(fields, aimsView);
    LONGSHOT_FIELD(fields, place);
    LONGSHOT_FIELD(fields, activateOnZoom);
}

void ZoomController::OnEnable() {
    InputHandler::OnUp(GetWorld()).Subscribe(this, &ZoomController::TryZoomOut);
}

void ZoomController::OnDisable() {
    InputHandler::OnUp(GetWorld()).Unsubscribe(this, &ZoomController::TryZoomOut);
}

void ZoomController::TryZoomOut(InputResult) {
    // Releases in the normal view arrive here too and must not rerun the switch.
    if (_isZoomed) {
        ZoomOut();
    }
}

engine::PovStage* ZoomController::DefaultStage() const {
    engine::VirtualCamera* camera = _cameras.defaultCamera.Get();
    return camera != nullptr ? camera->Pov() : nullptr;
}

engine::PovStage* ZoomController::ZoomStage() const {
    engine::VirtualCamera* camera = _cameras.zoomCamera.Get();
    return camera != nullptr ? camera->Pov() : nullptr;
}

engine::PovStage* ZoomController::CurrentCamera() const {
    // Aiming follows the flag, so after a switch new input goes to the other stage.
    return _isZoomed ? ZoomStage() : DefaultStage();
}

void ZoomController::Load(const ShootingCameras& cameras) {
    _cameras = cameras;
    _isZoomed = false;
    ShowOnZoom(false);
    engine::PovStage* from = DefaultStage();
    engine::PovStage* to = ZoomStage();
    if (from != nullptr && to != nullptr) {
        // Whole axes: ranges, speeds and values, so both views start aligned with the same limits.
        to->horizontal = from->horizontal;
        to->vertical = from->vertical;
    }
}

void ZoomController::Zoom() {
    // Copying only when the view really switches keeps a repeated call from pulling the aim back.
    if (!_isZoomed) {
        CopyAngles(DefaultStage(), ZoomStage());
    }
    _isZoomed = true;
    // When both cameras exist, the scope camera comes on before the normal one goes off, leaving
    // no moment with neither active.
    SetCameraActive(_cameras.zoomCamera, true);
    SetCameraActive(_cameras.defaultCamera, false);
    SetActive(zoomButton, false);
    SetActive(zoomView, true);
    if (AimsView* view = aimsView.Get()) {
        view->Zoom();
    }
    if (WeaponPlace* weapon = place.Get()) {
        weapon->Zoom();
    }
    ShowOnZoom(true);
}

void ZoomController::ZoomOut() {
    // A repeated call must not copy: the scope stage still holds the angles of the last zoom, and
    // they would overwrite where the player has aimed since.
    if (_isZoomed) {
        CopyAngles(ZoomStage(), DefaultStage());
    }
    _isZoomed = false;
    SetCameraActive(_cameras.defaultCamera, true);
    SetCameraActive(_cameras.zoomCamera, false);
    SetActive(zoomButton, true);
    SetActive(zoomView, false);
    if (AimsView* view = aimsView.Get()) {
        view->ZoomOut();
    }
    if (WeaponPlace* weapon = place.Get()) {
        weapon->ZoomOut();
    }
    ShowOnZoom(false);
}

void ZoomController::ShowAim() {
    if (AimsView* view = aimsView.Get()) {
        // Sets the crosshair alone from the flag, leaving cameras and weapon as they are.
        if (_isZoomed) {
            view->Zoom();
        } else {
            view->ZoomOut();
        }
    }
}

void ZoomController::SetZoomValue(float fieldOfView) {
    // A request of 0.5 is stored as 1 and one of 200 as 179.
    if (engine::VirtualCamera* camera = _cameras.zoomCamera.Get()) {
        // A lens outside this range has no sensible projection.
        camera->lens.fieldOfView = std::clamp(fieldOfView, 1.0f, 179.0f);
    }
}

float ZoomController::ZoomValue() const {
    engine::VirtualCamera* camera = _cameras.zoomCamera.Get();
    // Zero stands for a missing camera, since SetZoomValue stores nothing below 1.
    return camera != nullptr ? camera->lens.fieldOfView : 0.0f;
}

void ZoomController::ShowOnZoom(bool shown) {
    for (const auto& object : activateOnZoom) {
        SetActive(object, shown);
    }
}

}  // namespace game
