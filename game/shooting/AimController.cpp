/*
 * Drag events pan and tilt the camera that the zoom controller currently shows. Pressing down
 * copies that camera's angles into the targets; every move then shifts the targets, clamps them
 * and writes them to the camera. Recoil takes another path: it changes the camera's tilt directly
 * and leaves the targets alone, its return being spread over later updates. Gestures reach the
 * component between Activate and Deactivate, and disabling drops whatever subscriptions remain.
 */
#include "game/shooting/AimController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "game/shooting/InputHandler.h"

namespace game {

namespace {
// Like std::clamp, but a reversed range cannot make it undefined.
float Limit(float value, float low, float high) {
    // The upper bound is applied last and so wins in a reversed range: 5 limited to low 10, high 0
    // gives 0.
    return std::min(std::max(value, low), high);
}
}  // namespace

void AimController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, defaultSensitivity);
    LONGSHOT_FIELD(fields, zoomSensitivity);
    LONGSHOT_FIELD(fields, recoilValue);
    LONGSHOT_FIELD(fields, backDuration, {0.0, 1e6});
    LONGSHOT_FIELD(fields, zoomController);
}

void AimController::OnCreate() {
    // Both values are copied here, so changing the fields afterwards does not alter the kick.
    _recoil.Setup(recoilValue, backDuration);
}

// Looked up on each call, so a view switch takes effect at once. Null without a zoom controller or
// current camera; the getters then return zero and the setters do nothing.
engine::PovStage* AimController::Stage() const {
    ZoomController* zoom = zoomController.Get();
    return zoom != nullptr ? zoom->CurrentCamera() : nullptr;
}

float AimController::CurrentSensitivity() const {
    ZoomController* zoom = zoomController.Get();
    return zoom != nullptr && zoom->IsZoomed() ? zoomSensitivity : defaultSensitivity;
}

float AimController::HorizontalValue() const {
    engine::PovStage* stage = Stage();
    return stage != nullptr ? stage->horizontal.value : 0.0f;
}
void AimController::SetHorizontalValue(float value) {
    if (engine::PovStage* stage = Stage()) {
        stage->horizontal.value = value;
    }
}
float AimController::VerticalValue() const {
    engine::PovStage* stage = Stage();
    return stage != nullptr ? stage->vertical.value : 0.0f;
}
void AimController::SetVerticalValue(float value) {
    if (engine::PovStage* stage = Stage()) {
        stage->vertical.value = value;
    }
}
float AimController::MinHorizontalValue() const {
    engine::PovStage* stage = Stage();
    return stage != nullptr ? stage->horizontal.minValue : 0.0f;
}
float AimController::MaxHorizontalValue() const {
    engine::PovStage* stage = Stage();
    return stage != nullptr ? stage->horizontal.maxValue : 0.0f;
}
float AimController::MinVerticalValue() const {
    engine::PovStage* stage = Stage();
    return stage != nullptr ? stage->vertical.minValue : 0.0f;
}
float AimController::MaxVerticalValue() const {
    engine::PovStage* stage = Stage();
    return stage != nullptr ? stage->vertical.maxValue : 0.0f;
}

void AimController::Load() {
    _targetValues = {HorizontalValue(), VerticalValue()};
}

void AimController::Activate() {
    engine::World& world = GetWorld();
    InputHandler::OnDown(world).Subscribe(this, &AimController::Down);
    InputHandler::OnDrag(world).Subscribe(this, &AimController::Move);
    InputHandler::OnUp(world).Subscribe(this, &AimController::Released);
    ++_subscriptions;
}

void AimController::Deactivate() {
    if (_subscriptions == 0) {
        return;
    }
    engine::World& world = GetWorld();
    InputHandler::OnDown(world).Unsubscribe(this, &AimController::Down);
    InputHandler::OnDrag(world).Unsubscribe(this, &AimController::Move);
    InputHandler::OnUp(world).Unsubscribe(this, &AimController::Released);
    --_subscriptions;
}

void AimController::OnDisable() {
    // Each pass lowers the count by one, so repeated activations are all undone.
    while (_subscriptions > 0) {
        Deactivate();
    }
}

void AimController::StartRecoil() {
    const float kick = _recoil.Start();
    SetVerticalValue(VerticalValue() + kick);
}

void AimController::OnUpdate() {
    // With a kick of 1 over 0.2 seconds the tilt returns 5 units a second: 0.15 in a 0.03 second
    // frame, the seventh such step being cut to 0.1.
    if (_recoil.IsRecoiling()) {
        const float step = _recoil.Step(GetWorld().GetTime().DeltaTime());
        SetVerticalValue(VerticalValue() + step);
    }
}

void AimController::Down(InputResult) {
    // Picks up whatever moved the camera since the last gesture (recoil, a view switch).
    Load();
}

void AimController::Move(InputResult result) {
    // Without a camera the limits all read zero, and clamping would wipe the targets.
    if (Stage() == nullptr) {
        return;
    }
    const glm::vec2 t = result.DeltaFrameTransformed();
    const float s = CurrentSensitivity();
    const glm::vec2 screen(GetWorld().Get<engine::Screen>().Size());
    // A 1080 by 2340 screen gives 2.1667, which the divisor brings to about 1; 1920 by 1080 ends
    // at about 0.26, a slower pan. Zero width falls back to 1 to avoid dividing by zero.
    const float heightOverWidth = screen.x > 0.0f ? screen.y / screen.x : 1.0f;
    _targetValues.x += t.x * heightOverWidth / PanAspectDivisor * s;
    _targetValues.y -= t.y * s;
    _targetValues.x = Limit(_targetValues.x, MinHorizontalValue(), MaxHorizontalValue());
    _targetValues.y = Limit(_targetValues.y, MinVerticalValue(), MaxVerticalValue());
    SetHorizontalValue(_targetValues.x);
    SetVerticalValue(_targetValues.y);
}

void AimController::Released(InputResult) {}

}  // namespace game
