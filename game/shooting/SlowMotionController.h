#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class SlowMotionAnimation;

// Owns the world's time scale and physics step: designed enter and exit animations, an instant set, and
// the reset to normal time at every menu entry.
class SlowMotionController : public engine::Component {
public:
    static constexpr const char* TypeName = "SlowMotionController";
    static constexpr float DefaultFixedDeltaTime = 0.02f;

    SlowMotionAnimation* enterSlowAnimation = nullptr;
    SlowMotionAnimation* exitSlowAnimation = nullptr;

    void Reflect(engine::Fields& fields) override;

    void Activate();
    // Stops the enter animation if it still runs and eases back from wherever the scale is now.
    void Deactivate();
    void ActivateInstant(float value);
    // The enter animation's target at once; a running animation keeps going.
    void ActivateInstant();
    void Reset();

    bool IsAnimating() const { return _animation.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void Kill();

    engine::Sequence _animation;
};

}  // namespace game
