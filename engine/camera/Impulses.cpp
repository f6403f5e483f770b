/*
 * Keeps the list of running shakes and sums what they displace at a point. Raise stamps each
 * impulse on its chosen clock, and OffsetAt later reads the same clock to get its age, multiplying
 * wave, envelope and distance attenuation.
 */
#include "engine/camera/Impulses.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"

namespace engine {

float ImpulseSignal::Envelope(float t) const {
    if (t < 0.0f || t >= duration || duration <= 0.0f) {
        return 0.0f;
    }
    // With the default signal at t = 0.25 this is 1 * exp(-1) * 0.5, about 0.18. The linear factor
    // brings the exponential tail to zero at the end.
    return amplitude * std::exp(-decay * t) * (1.0f - t / duration);
}

float ImpulseSignal::Value(float t) const {
    const float envelope = Envelope(t);
    if (envelope == 0.0f) {
        return 0.0f;
    }
    // Two detuned waves read less mechanical than one; both start at zero so the shake does not pop in.
    const float phase = 2.0f * std::numbers::pi_v<float> * frequency * t;
    return envelope * (0.7f * std::sin(phase) + 0.3f * std::sin(1.7f * phase));
}

float Impulse::Attenuation(const glm::vec3& listener) const {
    const float distance = glm::distance(listener, position);
    if (distance <= impactRadius) {
        return 1.0f;
    }
    if (dissipationDistance <= 0.0f) {
        return 0.0f;
    }
    // With the default radii, a listener 600 away feels 1 - 500 / 1000 = 0.5.
    return std::max(0.0f, 1.0f - (distance - impactRadius) / dissipationDistance);
}

Impulses::Impulses(World& world) : time_(world.GetTime()) {}

double Impulses::Now(bool realTime) const {
    return realTime ? time_.RealTime() : time_.GameTime();
}

void Impulses::Raise(Impulse impulse) {
    if (!enabled_) {
        return;
    }
    impulse.startTime = Now(impulse.useRealTime);
    active_.push_back(impulse);
}

glm::vec3 Impulses::OffsetAt(const glm::vec3& listener) const {
    glm::vec3 offset(0.0f);
    for (const Impulse& impulse : active_) {
        // Subtracting in double before narrowing keeps short ages precise when the clock is large.
        const float t = static_cast<float>(Now(impulse.useRealTime) - impulse.startTime);
        const float value = impulse.signal.Value(t);
        if (value != 0.0f) {
            offset += impulse.velocity * (value * impulse.Attenuation(listener));
        }
    }
    return offset;
}

void Impulses::RemoveFinished() {
    std::erase_if(active_, [this](const Impulse& impulse) {
        // Envelope is zero from the same moment, so removal causes no jump.
        return Now(impulse.useRealTime) - impulse.startTime >= impulse.signal.duration;
    });
}

}  // namespace engine
