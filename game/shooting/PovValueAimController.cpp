/*
 * Turns drags into a camera speed and adds recoil on top. The gesture handlers only store the
 * speed; OnUpdate passes it to the axes of whichever camera the zoom controller currently reports.
 * Recoil bypasses that path and changes the vertical value directly, so both can act in the same
 * frame.
 */
#include "game/shooting/PovValueAimController.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/shooting/InputHandler.h"

namespace game {

void PovValueAimController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, defaultSensitivity);
    LONGSHOT_FIELD(fields, zoomSensitivity);
    LONGSHOT_FIELD(fields, recoilValue);
    LONGSHOT_FIELD(fields, backDuration, {0.0, 1e6});
    LONGSHOT_FIELD(fields, zoomController);
}

void PovValueAimController::OnCreate() {
    // A pointer already down at creation has had its press event, so the state is read from the
    // input instead.
    _touched = GetWorld().Get<engine::Input>().PointerHeld();
    _speed = glm::vec2(0.0f);
    _recoil.Setup(recoilValue, backDuration);
}

// Listening follows the enabled state, so a component switched off and on again still aims.
void PovValueAimController::OnEnable() {
    engine::World& world = GetWorld();
    InputHandler::OnDown(world).Subscribe(this, &PovValueAimController::Down);
    InputHandler::OnDrag(world).Subscribe(this, &PovValueAimController::Move);
    InputHandler::OnUp(world).Subscribe(this, &PovValueAimController::Released);
}

void PovValueAimController::OnDisable() {
    engine::World& world = GetWorld();
    InputHandler::OnDown(world).Unsubscribe(this, &PovValueAimController::Down);
    InputHandler::OnDrag(world).Unsubscribe(this, &PovValueAimController::Move);
    InputHandler::OnUp(world).Unsubscribe(this, &PovValueAimController::Released);
}

engine::PovStage* PovValueAimController::Stage() const {
    ZoomController* zoom = zoomController.Get();
    // Looked up on each use, because zooming can change the current camera.
    return zoom != nullptr ? zoom->CurrentCamera() : nullptr;
}

float PovValueAimController::CurrentSensitivity() const {
    ZoomController* zoom = zoomController.Get();
    return zoom != nullptr && zoom->IsZoomed() ? zoomSensitivity : defaultSensitivity;
}

void PovValueAimController::StartRecoil() {
    // The recoil starts even when there is no camera to receive the kick.
    const float kick = _recoil.Start();
    if (engine::PovStage* stage = Stage()) {
        stage->vertical.value += kick;
    }
}

void PovValueAimController::Down(InputResult) {
    _touched = true;
}

void PovValueAimController::Move(InputResult result) {
    const glm::vec2 t = result.DeltaFrameTransformed();
    const float s = CurrentSensitivity();
    // With a drag of (50, 10) units and sensitivity 0.1 the speed is (0.1, -0.02); the vertical
    // sign is flipped. A held but still pointer gives a zero delta and so stops the turn.
    _speed = {t.x * InputScale * s, t.y * -InputScale * s};
}

void PovValueAimController::Released(InputResult) {
    _touched = false;
    // No drag follows a release, so without this the last speed would keep turning the camera.
    _speed = glm::vec2(0.0f);
}

void PovValueAimController::OnUpdate() {
    const engine::Input& input = GetWorld().Get<engine::Input>();
    if (input.KeyWentDown(engine::Key::Up)) {
        StartRecoil();
    } else if (input.KeyWentDown(engine::Key::Down)) {
        if (engine::PovStage* stage = Stage()) {
            stage->vertical.inputValue += recoilValue;
        }
    }
    if (_recoil.IsRecoiling()) {
        // Each step is a change to add, not a final value, so it combines with aiming done
        // meanwhile.
        const float step = _recoil.Step(GetWorld().GetTime().DeltaTime());
        if (engine::PovStage* stage = Stage()) {
            stage->vertical.value += step;
        }
    }
    if (engine::PovStage* stage = Stage()) {
        stage->horizontal.inputValue = _speed.x;
        stage->vertical.inputValue = _speed.y;
    }
}

}  // namespace game
