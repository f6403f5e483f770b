#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SnapUiToWorldPoint.h"

namespace game {

// Keeps the X-ray picture still on screen while its mask (this rectangle) moves and grows with the
// window: after every placement by the window's snapper the picture is scaled and shifted against the
// mask.
class XRayMaskContentStabilizer : public engine::Component {
public:
    static constexpr const char* TypeName = "XRayMaskContentStabilizer";

    // Designer.
    engine::Ref<engine::RectTransform> textureTransform;
    engine::Ref<SnapUiToWorldPoint> snap;

    void Reflect(engine::Fields& fields) override;

    void Stabilize();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<SnapUiToWorldPoint> _listening;
};

}  // namespace game
