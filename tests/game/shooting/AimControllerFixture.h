#pragma once

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/shooting/AimController.h"
#include "game/shooting/AimsView.h"
#include "game/shooting/DefaultAim.h"
#include "game/shooting/InputHandler.h"
#include "game/shooting/ZoomController.h"
#include "support/WorldFixture.h"

namespace aim_test {

// A portrait screen of the canvas reference size (drag pixels are reference units), an input handler, a
// rendering camera with a brain, the level's two aim cameras and a shooting rig with zoom and aim.
// Default camera: pan 5 in [-30, 30], tilt 2 in [-10, 20], lens 60; zoom camera: lens 15 and axes of
// its own (Load replaces them).
class AimControllerFixture : public testing_support::WorldFixture {
protected:
    static constexpr float Width = 1080.0f;
    static constexpr float Height = 1920.0f;
    static constexpr float DefaultSensitivity = 0.1f;
    static constexpr float ZoomSensitivity = 0.02f;
    // Pan per pixel of horizontal drag at sensitivity 1.
    static constexpr float PanPerPixel = (Height / Width) / game::AimController::PanAspectDivisor;

    AimControllerFixture() {
        world.Get<engine::Screen>().SetSize({static_cast<int>(Width), static_cast<int>(Height)});
        scene().CreateObject("Input").AddComponent<game::InputHandler>()->startMoveShift = 0.01f;
        auto& render = scene().CreateObject("Main Camera");
        render.SetTag(engine::Camera::MainCameraTag);
        render.AddComponent<engine::Camera>();
        brain = render.AddComponent<engine::CameraBrain>();
        defaultCamera = MakeCamera("Default", 60.0f);
        defaultCamera->pov.horizontal = engine::AimAxis(-30.0f, 30.0f, false);
        defaultCamera->pov.horizontal.value = 5.0f;
        defaultCamera->pov.vertical = engine::AimAxis(-10.0f, 20.0f, false);
        defaultCamera->pov.vertical.value = 2.0f;
        zoomCamera = MakeCamera("Zoom", 15.0f);
        zoomCamera->pov.horizontal = engine::AimAxis(-180.0f, 180.0f, true);
        zoomCamera->Object().SetActive(false);

        zoomButton = &scene().CreateObject("ZoomButton");
        zoomView = &scene().CreateObject("ScopeView");
        onZoom = &scene().CreateObject("ShownOnZoom");
        auto& crosshair = scene().CreateObject("Crosshair");
        crosshair.AddComponent<engine::Image>();
        defaultAim = crosshair.AddComponent<game::DefaultAim>();
        reticle = &scene().CreateObject("Reticle");
        reticle->SetActive(false);
        aimsView = scene().CreateObject("Aims").AddComponent<game::AimsView>();
        aimsView->defaultAim = defaultAim;
        aimsView->zoomedAim = reticle;

        // Fields go in before the rig wakes, as content loading does: the lifecycle is held back
        // until StartAiming.
        scene().SuspendLifecycle();
        rig = &scene().CreateObject("Rig");
        zoom = rig->AddComponent<game::ZoomController>();
        zoom->zoomButton = zoomButton;
        zoom->zoomView = zoomView;
        zoom->aimsView = aimsView;
        zoom->activateOnZoom = {onZoom};
        aim = rig->AddComponent<game::AimController>();
        aim->zoomController = zoom;
        aim->defaultSensitivity = DefaultSensitivity;
        aim->zoomSensitivity = ZoomSensitivity;
        aim->recoilValue = 3.0f;
        aim->backDuration = 0.5f;
    }

    // Wakes the rig, loads the cameras and starts aiming, as the shoot controller does.
    void StartAiming() {
        WakeRig();
        zoom->Load({defaultCamera, zoomCamera});
        aim->Load();
        aim->Activate();
        Step();
    }

    // Wakes the rig the way a loaded scene wakes: lower execution orders first.
    void WakeRig() {
        if (!rigAwake) {
            rigAwake = true;
            scene().ResumeLifecycle(rig);
        }
    }

    engine::VirtualCamera* MakeCamera(const char* name, float fieldOfView) {
        auto* camera = scene().CreateObject(name).AddComponent<engine::VirtualCamera>();
        camera->aim = engine::AimStage::Pov;
        camera->lens.fieldOfView = fieldOfView;
        return camera;
    }

    engine::InputEvents& events() { return world.Get<engine::Input>().Events(); }
    void Press(glm::vec2 at) {
        pointer = at;
        events().PushMouseDown(at);
        Step();
    }
    void DragBy(glm::vec2 delta) {
        pointer += delta;
        events().PushMouseMove(pointer);
        Step();
    }
    void Release() {
        events().PushMouseUp(pointer);
        Step();
    }

    engine::CameraBrain* brain = nullptr;
    engine::VirtualCamera* defaultCamera = nullptr;
    engine::VirtualCamera* zoomCamera = nullptr;
    engine::SceneObject* zoomButton = nullptr;
    engine::SceneObject* zoomView = nullptr;
    engine::SceneObject* onZoom = nullptr;
    engine::SceneObject* reticle = nullptr;
    game::DefaultAim* defaultAim = nullptr;
    game::AimsView* aimsView = nullptr;
    engine::SceneObject* rig = nullptr;
    game::ZoomController* zoom = nullptr;
    game::AimController* aim = nullptr;
    glm::vec2 pointer{0.0f};
    bool rigAwake = false;
};

}  // namespace aim_test
