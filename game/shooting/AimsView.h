#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shooting/DefaultAim.h"

namespace game {

// The two crosshairs: the normal one and the scope reticle.
class AimsView : public engine::Component {
public:
    static constexpr const char* TypeName = "AimsView";

    engine::Ref<DefaultAim> defaultAim;
    engine::Ref<engine::SceneObject> zoomedAim;

    void Reflect(engine::Fields& fields) override;

    // Reticle on, normal crosshair off.
    void Zoom();
    // Reticle off; the normal crosshair is left as it is.
    void ZoomOut();
    void HideAll();
    void HighlightDefaultAim();
    void ClearDefaultAim();
};

}  // namespace game
