#pragma once

#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {

// Sits on the main camera's object and drives it from the virtual cameras. Each frame, after the late
// updates, it takes the live virtual camera with the highest priority, blends over from the previous one
// when that changes, moves its object to the resulting pose, sets the camera's lens, and then raises
// CameraUpdated. Blends and camera updates run on game time, or on real time so slow motion cannot
// stretch them.
class CameraBrain : public Component {
public:
    static constexpr const char* TypeName = "CameraBrain";

    BlendDefinition defaultBlend;
    std::vector<CustomBlend> customBlends;
    bool ignoreTimeScale = false;

    void Reflect(Fields& fields) override;

    // After the main camera has been placed, once per frame.
    Event<CameraBrain&>& CameraUpdated() { return cameraUpdated_; }

    // The camera being shown or blended to; nothing when no virtual camera is live.
    VirtualCamera* ActiveCamera() const { return active_.Get(); }
    bool IsBlending() const { return blend_.running; }
    // The camera being blended from, while it still exists; nothing otherwise.
    VirtualCamera* OutgoingCamera() const { return blend_.running ? blend_.fromCamera.Get() : nullptr; }
    // 0..1 weight of the active camera in the current blend (1 when not blending).
    float BlendWeight() const;
    const BlendDefinition& CurrentBlendDefinition() const { return blend_.definition; }
    // The pose last applied to the main camera.
    const CameraState& CurrentState() const { return output_; }

    // The blend this brain would use between two cameras, by name.
    const BlendDefinition& BlendBetween(std::string_view from, std::string_view to) const {
        return FindBlend(customBlends, defaultBlend, from, to);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Blend {
        bool running = false;
        // Refreshed while the outgoing camera stays live, frozen once it is not.
        Ref<VirtualCamera> fromCamera;
        CameraState fromState;
        BlendDefinition definition;
        BlendHint hint = BlendHint::Linear;
        float elapsed = 0.0f;
    };

    void Tick();
    void SwitchTo(VirtualCamera* next);
    void Apply(const CameraState& state);

    Signal<CameraBrain&> cameraUpdated_{"CameraBrain.CameraUpdated"};
    Ref<VirtualCamera> active_;
    Blend blend_;
    CameraState output_;
    bool hasOutput_ = false;
};

}  // namespace engine
