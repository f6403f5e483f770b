/*
 * Connects to the button's press on enable and drops that connection on disable, so a disabled
 * component starts no zoom. Each press is passed on to the zoom controller.
 */
#include "game/shooting/ZoomButton.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shooting/ZoomController.h"
#include "game/ui/Button.h"

namespace game {

void ZoomButton::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, button);
    LONGSHOT_FIELD(fields, zoomController);
}

void ZoomButton::OnEnable() {
    if (Button* target = button.Get()) {
        _connection = target->DownHandler().Connect(this, [this] { Zoom(); });
    } else {
        GetWorld().GetLog().Warning("ZoomButton on '{}' has no button", Object().Name());
    }
}

void ZoomButton::OnDisable() {
    _connection.Disconnect();
}

void ZoomButton::Zoom() {
    // Without a controller the press has no effect here.
    if (ZoomController* zoom = zoomController.Get()) {
        zoom->Zoom();
    }
}

}  // namespace game
