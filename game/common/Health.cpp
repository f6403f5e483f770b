#include "game/common/Health.h"

#include "engine/core/Fields.h"

namespace game {

void Health::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, maxValue, {0, 1e6});
}

void Health::OnCreate() {
    // Full from the start, silently: the bars read the value when they are enabled.
    value_ = static_cast<float>(maxValue);
}

void Health::TakeDamage(float value, float multiplier) {
    if (isImmortal_) {
        return;
    }
    value_ -= value;
    if (value_ <= 0.0f) {
        ended_.Raise();
        return;
    }
    changed_.Raise(value_ / static_cast<float>(maxValue), true, multiplier);
}

void Health::Setup(int value) {
    maxValue = value;
    value_ = static_cast<float>(value);
    // Always a full bar; an empty health (a level without victims) must not divide by zero.
    changed_.Raise(1.0f, false, 0.0f);
}

void Health::Reset() {
    value_ = static_cast<float>(maxValue);
    changed_.Raise(1.0f, false, 0.0f);
}

}  // namespace game
