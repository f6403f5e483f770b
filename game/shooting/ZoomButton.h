#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shooting/ZoomController.h"
#include "game/ui/Button.h"

namespace game {

// Raises the scope on the press of the zoom control, so the finger that pressed it aims while it stays
// down and fires when it lifts. Listens while enabled; the zoom controller hides the control (and so
// this) while the scope is up.
class ZoomButton : public engine::Component {
public:
    static constexpr const char* TypeName = "ZoomButton";

    engine::Ref<Button> button;
    engine::Ref<ZoomController> zoomController;

    void Reflect(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Zoom();

    engine::ScopedConnection _connection;
};

}  // namespace game
