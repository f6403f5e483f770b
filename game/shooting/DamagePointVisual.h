#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Timers.h"

namespace game {

// The sphere marking a boss's extra damage point: green while the scope's centre is on it, red again
// half a second after it left. The weak-spot search calls OnAim every 0.1 s while aimed.
class DamagePointVisual : public engine::Component {
public:
    static constexpr const char* TypeName = "DamagePointVisual";
    static constexpr float RevertDelay = 0.5f;

    static engine::Color AimedColor() { return engine::Color::FromBytes(76, 255, 59, 255); }
    static engine::Color IdleColor() { return engine::Color::FromBytes(255, 81, 59, 255); }

    // Caches the renderer of its own object; the boss calls it right after adding the component.
    void Initialize();
    void OnAim();
    bool IsRevertPending() const { return _onAimDisposable.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void Paint(const engine::Color& color);

    engine::Ref<engine::MeshRenderer> _rnd;
    engine::TimerHandle _onAimDisposable;
};

}  // namespace game
