#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Timers.h"

namespace game {

// The sphere marking a boss's extra damage point: it glows red, green while the scope's centre is on it
// and red again half a second after it left. The weak-spot search calls OnAim every 0.1 s while aimed.
// It rides on the side of its body part that faces the main camera (the player), half out of the part's
// collider: at the part's centre the part's own collider would hide it from the eye and from the search.
class DamagePointVisual : public engine::Component {
public:
    static constexpr const char* TypeName = "DamagePointVisual";
    static constexpr float RevertDelay = 0.5f;

    static engine::Color AimedColor() { return engine::Color::FromBytes(76, 255, 59, 255); }
    static engine::Color IdleColor() { return engine::Color::FromBytes(255, 81, 59, 255); }

    // Caches the renderer of its own object and the body part it sits on (its parent), paints the idle
    // colour; the boss calls it right after adding the component.
    void Initialize();
    void OnAim();
    bool IsRevertPending() const { return _onAimDisposable.IsActive(); }
    // Puts the sphere on the part's surface facing the main camera, half its radius proud of it.
    void PlaceOnSurface();

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Paint(const engine::Color& color);

    engine::Ref<engine::MeshRenderer> _rnd;
    engine::Ref<engine::Collider> _surface;
    engine::Ref<engine::Transform> _partCentre;
    engine::TimerHandle _onAimDisposable;
    // Kept between frames: placing the marker every frame allocates nothing once it has grown.
    std::vector<engine::RaycastHit> _hits;
};

}  // namespace game
