#include "engine/camera/AimAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AimAxis::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, value);
    LONGSHOT_FIELD(fields, minValue);
    LONGSHOT_FIELD(fields, maxValue);
    LONGSHOT_FIELD(fields, wrap);
    LONGSHOT_FIELD(fields, maxSpeed, {0.0, 1e7});
    LONGSHOT_FIELD(fields, accelTime, {0.0, 1e6});
    LONGSHOT_FIELD(fields, decelTime, {0.0, 1e6});
    LONGSHOT_FIELD(fields, invertInput);
    LONGSHOT_FIELD(fields, inputValue);
    LONGSHOT_FIELD(fields, recentering);
}

float WrapOrClamp(float value, float minValue, float maxValue, bool wrap) {
    if (maxValue < minValue) {
        std::swap(minValue, maxValue);
    }
    const float range = maxValue - minValue;
    if (!wrap || range <= 1e-6f) {
        return std::clamp(value, minValue, maxValue);
    }
    // Only values past an end move, so both ends stay reachable (180 stays 180; 190 becomes -170).
    if (value > maxValue) {
        return minValue + std::fmod(value - minValue, range);
    }
    if (value < minValue) {
        return maxValue - std::fmod(maxValue - value, range);
    }
    return value;
}

namespace {

// Moves `current` toward `target` by at most `step`.
float MoveToward(float current, float target, float step) {
    if (std::abs(target - current) <= step) {
        return target;
    }
    return current + (target > current ? step : -step);
}

}  // namespace

void AimAxis::Update(float deltaTime) {
    if (deltaTime <= 0.0f) {
        Validate();
        return;
    }
    const float input = std::clamp(invertInput ? -inputValue : inputValue, -1.0f, 1.0f);
    const float targetSpeed = input * maxSpeed;
    // Speeding up (same direction, faster) uses the acceleration time; anything else slows down first.
    const bool speedingUp =
        std::abs(targetSpeed) > std::abs(currentSpeed_) && targetSpeed * currentSpeed_ >= 0.0f;
    const float rampTime = speedingUp ? accelTime : decelTime;
    if (rampTime <= 0.0f || maxSpeed <= 0.0f) {
        currentSpeed_ = targetSpeed;
    } else {
        currentSpeed_ = MoveToward(currentSpeed_, targetSpeed, maxSpeed / rampTime * deltaTime);
    }
    value += currentSpeed_ * deltaTime;

    if (recentering.enabled) {
        if (input != 0.0f || currentSpeed_ != 0.0f) {
            idleTime_ = 0.0f;
            recentering_ = false;
        } else {
            idleTime_ += deltaTime;
            // Only the part of this frame past the wait counts, so the start does not depend on frame length.
            const float movingTime = std::min(deltaTime, idleTime_ - recentering.waitTime);
            if (movingTime > 0.0f) {
                if (!recentering_) {
                    recentering_ = true;
                    recenterFrom_ = value;
                }
                // A steady pace that covers the distance from where it started in `recenteringTime`.
                const float distance = std::abs(recenterFrom_ - recentering.center);
                const float step = recentering.recenteringTime <= 0.0f
                                       ? distance
                                       : distance / recentering.recenteringTime * movingTime;
                value = MoveToward(value, recentering.center, step);
            }
        }
    }
    Validate();
}

void AimAxis::Validate() {
    value = WrapOrClamp(value, minValue, maxValue, wrap);
}

void AimAxis::ResetMotion() {
    currentSpeed_ = 0.0f;
    idleTime_ = 0.0f;
    recentering_ = false;
}

}  // namespace engine
