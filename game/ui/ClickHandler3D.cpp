/*
 * Turns the frame's pointer input into taps on a 3D object. OnUpdate reads the pointer going down
 * or up, asks PointerIsOnObject whether a ray hits this object, and then calls PointerDown,
 * PointerUp or Reset, which share _isPressed. A tap raises _clickHandler.
 */
#include "game/ui/ClickHandler3D.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

void ClickHandler3D::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, clickMaxTime, {0.0, 1e6});
}

void ClickHandler3D::AddHandler(std::function<void()> action) {
    // The connection is kept because ResetHandlers drops handlers by clearing this list; one
    // connected directly through clickHandler() is not in it.
    _listeners.push_back(_clickHandler.Connect(std::move(action)));
}

void ClickHandler3D::ResetHandlers() {
    _listeners.clear();
}

double ClickHandler3D::Now() const {
    return GetWorld().GetTime().GameTime();
}

void ClickHandler3D::PointerDown() {
    _isPressed = true;
    _pressedTime = Now();
}

void ClickHandler3D::PointerUp() {
    // With a limit of 0.3, a press at 10.0 released at 10.2 is a click, and one released at 10.4
    // is not.
    const bool click = _isPressed && Now() - _pressedTime < clickMaxTime;
    // Cleared before the listeners run, so they already see IsPressed() as false.
    _isPressed = false;
    if (click) {
        _clickHandler.Raise();
    }
}

bool ClickHandler3D::PointerIsOnObject() const {
    engine::World& world = GetWorld();
    const engine::Camera* camera = engine::Camera::Main(world);
    engine::Physics* physics = world.Find<engine::Physics>();
    if (camera == nullptr || physics == nullptr) {
        return false;
    }
    const engine::Ray ray = camera->ScreenPointToRay(world.Get<engine::Input>().PointerPosition());
    engine::RaycastHit hit;
    if (!physics->Raycast(ray, hit, camera->farClipPlane)) {
        return false;
    }
    const engine::SceneObject* struck = hit.Object();
    return struck != nullptr && struck->GetTransform().IsChildOf(GetTransform());
}

void ClickHandler3D::OnUpdate() {
    const engine::Input& input = GetWorld().Get<engine::Input>();
    // Down is handled before up, so a tap that starts and ends within one frame still counts.
    if (input.PointerWentDown() && PointerIsOnObject()) {
        PointerDown();
    }
    if (input.PointerWentUp()) {
        // A release elsewhere still ends the press.
        if (_isPressed && PointerIsOnObject()) {
            PointerUp();
        } else {
            Reset();
        }
    }
}

}  // namespace game
