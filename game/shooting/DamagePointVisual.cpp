#include "game/shooting/DamagePointVisual.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void DamagePointVisual::Initialize() {
    _rnd = Object().GetComponent<engine::MeshRenderer>();
}

void DamagePointVisual::OnAim() {
    if (_onAimDisposable.IsActive()) {
        // Still green: only push the revert further out.
        _onAimDisposable.Dispose();
    } else {
        Paint(AimedColor());
    }
    _onAimDisposable = GetWorld()
                           .Get<engine::Timers>()
                           .After(RevertDelay,
                                  [this] {
                                      Paint(IdleColor());
                                      _onAimDisposable = {};
                                  })
                           .BindTo(*this);
}

void DamagePointVisual::OnDestroy() {
    _onAimDisposable.Dispose();
}

void DamagePointVisual::Paint(const engine::Color& color) {
    if (engine::MeshRenderer* renderer = _rnd.Get()) {
        // Its own copy of the material, so other spheres keep their colour.
        renderer->GetMaterial().color = color;
    }
}

}  // namespace game
