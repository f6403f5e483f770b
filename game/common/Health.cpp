#include "game/common/Health.h"

#include "engine/core/Fields.h"

namespace game {

void Health::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, maxValue, {0, 1e6});
}

void Health::OnCreate() {
    // Full from the start, silently: the bars read the value when they are enabled.
    _value = static_cast<float>(maxValue);
}

void Health::TakeDamage(float value, float multiplier) {
    if (_isImmortal) {
        return;
    }
    _value -= value;
    if (_value <= 0.0f) {
        _ended.Raise();
        return;
    }
    _changed.Raise(_value / static_cast<float>(maxValue), true, multiplier);
}

void Health::Setup(int value) {
    maxValue = value;
    _value = static_cast<float>(value);
    // Always a full bar; an empty health (a level without victims) must not divide by zero.
    _changed.Raise(1.0f, false, 0.0f);
}

void Health::Reset() {
    _value = static_cast<float>(maxValue);
    _changed.Raise(1.0f, false, 0.0f);
}

}  // namespace game
