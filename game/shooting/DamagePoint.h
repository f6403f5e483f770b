#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/shooting/IDamageable.h"

namespace game {

// One body part a bullet can hit. It scales the hit and hands it to its owner unit, which subscribed to
// DamageTaken when it was set up and decides what the hit does.
class DamagePoint : public engine::Component, public IDamageable {
public:
    static constexpr const char* TypeName = "DamagePoint";

    // Designer. A head deals x3 whatever damageMultiplier says.
    int damageMultiplier = 1;
    bool isHead = false;
    // The boss may pick this point as its extra damage point.
    bool AllowForCreateExtraDamagePoint = true;

    void Reflect(engine::Fields& fields) override;

    engine::Event<TakeDamageInfo, bool>& DamageTaken() { return _damageTaken; }

    // As others foresee it: 3 for a head, else 1 or 2 (the raw multiplier capped).
    int Multiplier() const override;
    int GetDamageMultiplierVisual() const { return Multiplier(); }
    bool IsHead() const { return isHead; }
    void SetMultiplier(int value) { damageMultiplier = value; }

    // Scales by the raw designer multiplier (x3 for a head), stamps this point and raises DamageTaken.
    void TakeDamage(TakeDamageInfo info) override;

private:
    engine::Signal<TakeDamageInfo, bool> _damageTaken{"DamagePoint.DamageTaken"};
};

}  // namespace game
