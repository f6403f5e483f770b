#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/Health.h"
#include "game/ui/FillBar.h"

namespace game {

// The player's HUD bar: follows the player's health and pulses once it is low.
class PlayerHealthPresenter : public engine::Component {
public:
    static constexpr const char* TypeName = "PlayerHealthPresenter";

    // Health fraction at or below which the bar pulses.
    float startPulseValue = 0.34f;
    engine::Ref<FillBar> fillBar;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Health> health;

    void Reflect(engine::Fields& fields) override;

    void OnHealthChanged(float percent, bool smooth, float multiplier);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _isPulsingHash = engine::Animator::StringToHash("IsPulsing");
    engine::ScopedConnection _changed;
};

}  // namespace game
