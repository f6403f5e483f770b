#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A unit's hit points. Its events drive the health bars: Changed(percent, smooth, multiplier) after
// every change that leaves it alive, Ended on a blow that takes it to 0 or below, Hide on request.
class Health : public engine::Component {
public:
    static constexpr const char* TypeName = "Health";

    // Designer: full health.
    int maxValue = 1;

    void Reflect(engine::Fields& fields) override;

    engine::Event<float, bool, float>& Changed() { return _changed; }
    engine::Event<>& Hide() { return _hide; }
    engine::Event<>& Ended() { return _ended; }

    int MaxValue() const { return maxValue; }
    // May go below 0: damage has no lower bound.
    float Value() const { return _value; }
    bool IsImmortal() const { return _isImmortal; }
    bool IsAlive() const { return _value > 0.0f; }
    bool IsFull() const { return _value == static_cast<float>(maxValue); }
    float Percent() const { return maxValue != 0 ? _value / static_cast<float>(maxValue) : 0.0f; }

    // `multiplier` only travels to the listeners (the bar shows "x2" / "x3"). Callers check IsAlive
    // first: a dead health takes the damage and raises Ended again.
    void TakeDamage(float value, float multiplier);
    void Setup(int value);
    void Reset();
    void ActivateImmortality() { _isImmortal = true; }
    void DeactivateImmortality() { _isImmortal = false; }
    void HideBar() { _hide.Raise(); }

protected:
    void OnCreate() override;

private:
    float _value = 1.0f;
    bool _isImmortal = false;
    engine::Signal<float, bool, float> _changed{"Health.Changed"};
    engine::Signal<> _hide{"Health.Hide"};
    engine::Signal<> _ended{"Health.Ended"};
};

}  // namespace game
