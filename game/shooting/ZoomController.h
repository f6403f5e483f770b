#pragma once

#include <vector>

#include "engine/camera/PovStage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shooting/AimsView.h"
#include "game/shooting/InputResult.h"
#include "game/shooting/ShootingCameras.h"
#include "game/shooting/WeaponPlace.h"

namespace game {

// Switches between the normal view and the scope view. Both cameras share one aim: the pan and tilt are
// copied across at every switch, so only the lens changes. Any release lowers the scope.
//
// The shoot controller must hear a release before this does (it fires only while the scope is up), so
// this component enables after ordinary ones: its execution order is later than the default.
class ZoomController : public engine::Component {
public:
    static constexpr const char* TypeName = "ZoomController";
    static constexpr int ExecutionOrder = 10;

    engine::Ref<engine::SceneObject> zoomButton;
    engine::Ref<engine::SceneObject> zoomView;
    engine::Ref<AimsView> aimsView;
    engine::Ref<WeaponPlace> place;
    std::vector<engine::Ref<engine::SceneObject>> activateOnZoom;

    void Reflect(engine::Fields& fields) override;

    // Takes a level's cameras: not zoomed, both stages with the default stage's axes.
    void Load(const ShootingCameras& cameras);
    void Zoom();
    void ZoomOut();
    // The crosshair that fits the current view.
    void ShowAim();
    // The scope camera's vertical field of view, degrees (kept within what a lens can take).
    void SetZoomValue(float fieldOfView);
    float ZoomValue() const;

    bool IsZoomed() const { return _isZoomed; }
    // The stage aiming writes to; nothing before Load.
    engine::PovStage* CurrentCamera() const;
    const ShootingCameras& Cameras() const { return _cameras; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TryZoomOut(InputResult result);
    void ShowOnZoom(bool shown);
    engine::PovStage* DefaultStage() const;
    engine::PovStage* ZoomStage() const;

    ShootingCameras _cameras;
    bool _isZoomed = false;
};

}  // namespace game
