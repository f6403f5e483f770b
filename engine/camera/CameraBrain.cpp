#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraRig.h"
#include "engine/camera/Impulses.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraBrain::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, defaultBlend);
    LONGSHOT_FIELD(fields, customBlends);
    LONGSHOT_FIELD(fields, ignoreTimeScale);
}

void CameraBrain::OnEnable() {
    GetWorld().Phase(FramePhase::CameraRig).Subscribe(this, &CameraBrain::Tick);
}

void CameraBrain::OnDisable() {
    GetWorld().Phase(FramePhase::CameraRig).Unsubscribe(this, &CameraBrain::Tick);
    // Coming back later starts from whatever is live then, without a blend from a stale pose.
    active_.Reset();
    blend_ = Blend{};
}

float CameraBrain::BlendWeight() const {
    if (!blend_.running) {
        return 1.0f;
    }
    return blend_.definition.Weight(blend_.definition.time > 0.0f ? blend_.elapsed / blend_.definition.time
                                                                  : 1.0f);
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
    VirtualCamera* previous = active_.Get();
    // Whatever is on screen (a live camera, a blend, or the pose a vanished camera left) blends away.
    const bool hadView = hasOutput_;
    active_.Reset(next);
    if (next == nullptr || !hadView) {
        blend_ = Blend{};
        return;
    }
    // A camera that vanished still has its last pose; the name is what the designer's overrides match.
    const std::string_view fromName =
        previous != nullptr ? std::string_view(previous->Name()) : std::string_view("*");
    const BlendDefinition& definition = BlendBetween(fromName, next->Name());
    if (definition.IsCut()) {
        blend_ = Blend{};
        return;
    }
    Blend blend;
    blend.running = true;
    blend.definition = definition;
    blend.hint = next->blendHint;
    if (blend_.running || previous == nullptr) {
        // Interrupting a blend: start from what is on screen now.
        blend.fromState = output_;
    } else {
        blend.fromCamera = previous;
        blend.fromState = previous->State();
    }
    blend_ = blend;
}

void CameraBrain::Tick() {
    World& world = GetWorld();
    const Time& time = world.GetTime();
    const float deltaTime = ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
    CameraRig& rig = world.Get<CameraRig>();
    world.Get<Impulses>().RemoveFinished();

    VirtualCamera* best = rig.Best();
    const bool switching = best != active_.Get() || (best == nullptr && active_.Raw() != nullptr);
    if (switching) {
        SwitchTo(best);
    } else if (blend_.running) {
        blend_.elapsed += deltaTime;
    }

    VirtualCamera* active = active_.Get();
    if (active != nullptr) {
        const CameraState& target = active->UpdateState(deltaTime);
        if (blend_.running) {
            VirtualCamera* from = blend_.fromCamera.Get();
            if (from != nullptr && from != active && from->IsLive()) {
                blend_.fromState = from->UpdateState(deltaTime);
            }
            // A hair of slack so summed frame times end the blend on the frame that reaches its time.
            if (blend_.elapsed + 1e-5f >= blend_.definition.time) {
                blend_ = Blend{};
                Apply(target);
            } else {
                Apply(InterpolateStates(blend_.fromState, target, BlendWeight(), blend_.hint));
            }
        } else {
            Apply(target);
        }
    }
    cameraUpdated_.Raise(*this);
    rig.cameraUpdated_.Raise(*this);
}

void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    hasOutput_ = true;
    GetTransform().SetPositionAndRotation(state.position, state.rotation);
    if (Camera* camera = Object().GetComponent<Camera>()) {
        camera->fieldOfView = state.lens.fieldOfView;
        camera->nearClipPlane = state.lens.nearClipPlane;
        camera->farClipPlane = state.lens.farClipPlane;
    }
}

}  // namespace engine
