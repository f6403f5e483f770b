#pragma once

#include "engine/core/Fields.h"

namespace engine {

// Brings an axis back to its centre once the player has left it alone for a while.
struct AxisRecentering {
    bool enabled = false;
    // Seconds without input before recentring starts.
    float waitTime = 1.0f;
    // Seconds the move back to the centre takes.
    float recenteringTime = 2.0f;
    float center = 0.0f;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, enabled);
        LONGSHOT_FIELD(fields, waitTime, {0.0, 1e6});
        LONGSHOT_FIELD(fields, recenteringTime, {0.0, 1e6});
        LONGSHOT_FIELD(fields, center);
    }
};

// One angle of a point-of-view stage (pan or tilt), in degrees. `inputValue` is a speed request in -1..1
// (scaled by `maxSpeed`) that the rig integrates every frame; code that wants an exact angle writes `value`.
// Plain data, so a whole axis (range, speeds and state) can be copied from one camera to another.
struct AimAxis {
    AimAxis() = default;
    AimAxis(float min, float max, bool wraps) : minValue(min), maxValue(max), wrap(wraps) {}

    float value = 0.0f;
    float minValue = -180.0f;
    float maxValue = 180.0f;
    // Past one end the value comes back in at the other (a full turn); otherwise it is clamped.
    bool wrap = false;
    // Degrees per second at an input of 1.
    float maxSpeed = 300.0f;
    // Seconds to reach full speed from rest, and to come to rest from full speed (0 = at once).
    float accelTime = 0.0f;
    float decelTime = 0.0f;
    bool invertInput = false;
    float inputValue = 0.0f;
    AxisRecentering recentering;

    void Reflect(Fields& fields);

    // Integrates the input over `deltaTime` seconds, then recentres and clamps or wraps.
    void Update(float deltaTime);
    // Brings `value` into range without moving it otherwise.
    void Validate();
    // Forgets the running speed and the idle timer (a camera going live starts still).
    void ResetMotion();

    float CurrentSpeed() const { return currentSpeed_; }

private:
    float currentSpeed_ = 0.0f;
    float idleTime_ = 0.0f;
    float recenterFrom_ = 0.0f;
    bool recentering_ = false;
};

// `value` brought into [minValue, maxValue]: wrapped round a full range or clamped.
float WrapOrClamp(float value, float minValue, float maxValue, bool wrap);

}  // namespace engine
