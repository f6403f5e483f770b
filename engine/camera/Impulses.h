#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

class Time;
class World;

// The shape of one shake: a wave of `frequency` hertz whose size starts at `amplitude`, falls off
// exponentially with `decay` per second and reaches exactly zero after `duration` seconds.
struct ImpulseSignal {
    float amplitude = 1.0f;
    float frequency = 12.0f;
    float duration = 0.5f;
    float decay = 4.0f;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, amplitude, {0.0, 1e6});
        LONGSHOT_FIELD(fields, frequency, {0.0, 1e4});
        LONGSHOT_FIELD(fields, duration, {0.0, 1e6});
        LONGSHOT_FIELD(fields, decay, {0.0, 1e6});
    }
    // Size of the shake `t` seconds after it started.
    float Envelope(float t) const;
    // Signed displacement factor at `t` (the wave times the envelope).
    float Value(float t) const;
};

// A shake raised somewhere in the world; listeners feel it along `velocity`, at full strength within
// `impactRadius` and fading to nothing over `dissipationDistance` beyond it.
struct Impulse {
    ImpulseSignal signal;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f, -1.0f, 0.0f};
    float impactRadius = 100.0f;
    float dissipationDistance = 1000.0f;
    bool useRealTime = false;
    double startTime = 0.0;

    float Attenuation(const glm::vec3& listener) const;
};

// The world's running shakes.
class Impulses {
public:
    explicit Impulses(World& world);

    // Starts an impulse now (its start time is stamped here, on its own clock).
    void Raise(Impulse impulse);
    // The summed displacement felt at a point now.
    glm::vec3 OffsetAt(const glm::vec3& listener) const;
    void RemoveFinished();
    std::size_t ActiveCount() const { return active_.size(); }
    void Clear() { active_.clear(); }
    // Off, nothing shakes: new impulses are dropped and running ones end (the player's reduced motion).
    void SetEnabled(bool enabled) {
        enabled_ = enabled;
        if (!enabled) {
            Clear();
        }
    }
    bool Enabled() const { return enabled_; }

private:
    double Now(bool realTime) const;

    const Time& time_;
    std::vector<Impulse> active_;
    bool enabled_ = true;
};

}  // namespace engine
