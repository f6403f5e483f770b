#pragma once

#include <glm/glm.hpp>

#include "engine/camera/PovStage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shooting/AimRecoil.h"
#include "game/shooting/InputResult.h"
#include "game/shooting/ZoomController.h"

namespace game {

// Turns drags into pan and tilt of the current view's camera, at once and without smoothing. Dragging
// right raises the pan, dragging up lowers the tilt. Targets are clamped to the camera's axis limits, so
// dragging back from a limit moves away from it at once.
class AimController : public engine::Component {
public:
    static constexpr const char* TypeName = "AimController";
    // Makes the pan speed match the tilt speed on a portrait screen.
    static constexpr float PanAspectDivisor = 2.1653333f;

    float defaultSensitivity = 0.1f;
    float zoomSensitivity = 0.03f;
    // One kick, in tilt units, and the seconds it takes to come back.
    float recoilValue = 1.0f;
    float backDuration = 0.2f;
    engine::Ref<ZoomController> zoomController;

    void Reflect(engine::Fields& fields) override;

    // Takes the current camera's angles as the aim targets (after the cameras were loaded).
    void Load();
    // Listens to the gestures; every Activate adds one subscription, paired with a Deactivate.
    void Activate();
    void Deactivate();
    void StartRecoil();
    void SetSensitivity(float value) { defaultSensitivity = value; }
    void SetZoomSensitivity(float value) { zoomSensitivity = value; }

    float CurrentSensitivity() const;
    float DefaultSensitivity() const { return defaultSensitivity; }
    float ZoomSensitivity() const { return zoomSensitivity; }
    float HorizontalValue() const;
    void SetHorizontalValue(float value);
    float VerticalValue() const;
    void SetVerticalValue(float value);
    float MinHorizontalValue() const;
    float MaxHorizontalValue() const;
    float MinVerticalValue() const;
    float MaxVerticalValue() const;
    glm::vec2 TargetValues() const { return _targetValues; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Down(InputResult result);
    void Move(InputResult result);
    void Released(InputResult result);
    engine::PovStage* Stage() const;

    AimRecoil _recoil;
    glm::vec2 _targetValues{0.0f};
    int _subscriptions = 0;
};

}  // namespace game
