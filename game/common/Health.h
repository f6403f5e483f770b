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

    engine::Event<float, bool, float>& Changed() { return changed_; }
    engine::Event<>& Hide() { return hide_; }
    engine::Event<>& Ended() { return ended_; }

    int MaxValue() const { return maxValue; }
    // May go below 0: damage has no lower bound.
    float Value() const { return value_; }
    bool IsImmortal() const { return isImmortal_; }
    bool IsAlive() const { return value_ > 0.0f; }
    bool IsFull() const { return value_ == static_cast<float>(maxValue); }
    float Percent() const { return maxValue != 0 ? value_ / static_cast<float>(maxValue) : 0.0f; }

    // `multiplier` only travels to the listeners (the bar shows "x2" / "x3"). Callers check IsAlive
    // first: a dead health takes the damage and raises Ended again.
    void TakeDamage(float value, float multiplier);
    void Setup(int value);
    void Reset();
    void ActivateImmortality() { isImmortal_ = true; }
    void DeactivateImmortality() { isImmortal_ = false; }
    void HideBar() { hide_.Raise(); }

protected:
    void OnCreate() override;

private:
    float value_ = 1.0f;
    bool isImmortal_ = false;
    engine::Signal<float, bool, float> changed_;
    engine::Signal<> hide_;
    engine::Signal<> ended_;
};

}  // namespace game
