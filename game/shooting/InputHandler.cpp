/*
 * Polls the pointer once per update and turns it into press, drag and release events shared by the
 * whole world. OnUpdate picks the phase, Press or Sample refreshes the one gesture record, and a
 * copy of it goes to the listeners. Press must come first, since later samples measure distance
 * and time from what it stored.
 */
#include "game/shooting/InputHandler.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/Canvas.h"

namespace game {

void InputHandler::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, startMoveShift, {0.0, 1.0});
    LONGSHOT_FIELD(fields, startHoldTime, {0.0, 60.0});
    LONGSHOT_FIELD(fields, scaler);
}

engine::Event<InputResult>& InputHandler::OnDown(engine::World& world) {
    return world.ClassWide<InputHandlerEvents>().OnDown();
}
engine::Event<InputResult>& InputHandler::OnDrag(engine::World& world) {
    return world.ClassWide<InputHandlerEvents>().OnDrag();
}
engine::Event<InputResult>& InputHandler::OnUp(engine::World& world) {
    return world.ClassWide<InputHandlerEvents>().OnUp();
}

void InputHandler::OnCreate() {
    engine::World& world = GetWorld();
    _input = &world.Get<engine::Input>();
    _events = &world.ClassWide<InputHandlerEvents>();
    const float referenceHeight =
        scaler ? scaler->referenceResolution.y : engine::Canvas::DefaultReferenceResolution.y;
    // Pixels per canvas unit: a 2160 pixel high screen over a 1080 reference gives 2, so a 100
    // pixel drag reads as 50 units.
    _heightScaleFactor = static_cast<float>(GetWorld().Get<engine::Screen>().Height()) / referenceHeight;
    _inputResult =
        InputResult(_heightScaleFactor, static_cast<float>(GetWorld().Get<engine::Screen>().Width()));
}

bool InputHandler::IsBlocked() const {
    // A paused game's pointer belongs to the pause screen, as an advert's does to the advert.
    const engine::AdNetwork* ads = GetWorld().Find<engine::AdNetwork>();
    // Without an ad network only the pause counts.
    return GetWorld().GetTime().Paused() || (ads != nullptr && ads->IsFullScreenAdShowing());
}

void InputHandler::OnUpdate() {
    const float now = static_cast<float>(GetWorld().GetTime().GameTime());
    const glm::vec2 position = _input->PointerPosition();
    if (_input->PointerWentDown()) {
        // Decided once at the press and kept, so the rest of a blocked gesture stays silent even
        // after the block ends.
        _gestureBlocked = IsBlocked();
        if (_gestureBlocked) {
            return;
        }
        Press(position, now);
        _events->_down.Raise(_inputResult);
    } else if (_input->PointerHeld()) {
        // Skipping the sample too leaves Current where it was, so the first drag after a block
        // carries the whole movement made meanwhile.
        if (_gestureBlocked || IsBlocked()) {
            return;
        }
        Sample(position, now);
        _events->_drag.Raise(_inputResult);
    } else if (_input->PointerWentUp()) {
        // Only the press decides here; a block that began later must not swallow the release.
        if (_gestureBlocked) {
            _gestureBlocked = false;
            return;
        }
        Sample(position, now);
        _events->_up.Raise(_inputResult);
    }
}

void InputHandler::Press(glm::vec2 position, float now) {
    const glm::vec3 point(position, 0.0f);
    _inputResult.State = InputState::None;
    _inputResult.Time.Start = now;
    _inputResult.Time.Now = now;
    _inputResult.Position.Down = point;
    _inputResult.Position.Previous = point;
    _inputResult.Position.Current = point;
    _inputResult.SetScreenWidth(static_cast<float>(GetWorld().Get<engine::Screen>().Width()));
}

void InputHandler::Sample(glm::vec2 position, float now) {
    _inputResult.Time.Now = now;
    // Must run before Current is overwritten, or the frame delta would always be zero.
    _inputResult.Position.Previous = _inputResult.Position.Current;
    _inputResult.Position.Current = glm::vec3(position, 0.0f);
    UpdateState();
}

void InputHandler::UpdateState() {
    if (_inputResult.State == InputState::Moved) {
        return;
    }
    const float width = static_cast<float>(GetWorld().Get<engine::Screen>().Width());
    // Both axes are divided by the width, so the threshold is a circle: at 1000 pixels and 0.03 it
    // is 30 pixels in any direction.
    const glm::vec2 d = glm::vec2(_inputResult.Position.Current - _inputResult.Position.Down) / width;
    if (glm::dot(d, d) > startMoveShift * startMoveShift) {
        _inputResult.State = InputState::Moved;
    } else if (_inputResult.State == InputState::None && _inputResult.Time.Elapsed() > startHoldTime) {
        // Reached only when the movement test fails, so a sample passing both limits counts as
        // Moved. A Hold can still become Moved later.
        _inputResult.State = InputState::Hold;
    }
}

}  // namespace game
