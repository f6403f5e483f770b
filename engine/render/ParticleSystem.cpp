/*
 * Simulates particles on the CPU: each update ages and moves the living ones, removes the expired,
 * then advances the playback time and emits for the stretch it covered. Simulate splits that
 * stretch at cycle ends, EmitBetween turns each piece into a number of particles, and Emit creates
 * them up to maxParticles. Play, Stop, Clear and IsAlive can also reach the systems below the
 * object through one shared walk. Storage is reserved when the system is enabled, from a bound
 * worked out from its fields, so emission in play seldom or never allocates.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

constexpr glm::vec3 Gravity{0.0f, -9.81f, 0.0f};

// Every particle system on `object` and below it (inactive ones too), object first, depth-first, except
// `self`; stops as soon as `visit` returns true. Walks the hierarchy in place: pooled effects clear and
// replay their children on every reuse, so this must not allocate.
template <class Visit>
bool VisitSystems(const SceneObject& object, const ParticleSystem* self, Visit& visit) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get());
            system != nullptr && system != self) {
            if (visit(*system)) {
                return true;
            }
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (VisitSystems(child->Object(), self, visit)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ParticleSystem::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, duration, {0.01, 1e6});
    LONGSHOT_FIELD(fields, looping);
    LONGSHOT_FIELD(fields, playOnAwake);
    LONGSHOT_FIELD(fields, startLifetime, {0, 1e6});
    LONGSHOT_FIELD(fields, startSpeed);
    LONGSHOT_FIELD(fields, startSize, {0, 1e6});
    LONGSHOT_FIELD(fields, startColor);
    LONGSHOT_FIELD(fields, gravityModifier);
    LONGSHOT_FIELD(fields, rateOverTime, {0, 1e6});
    LONGSHOT_FIELD(fields, bursts);
    LONGSHOT_FIELD(fields, maxParticles, {0, 1000000});
    LONGSHOT_FIELD(fields, shapeAngle, {0, 180});
    LONGSHOT_FIELD(fields, shapeRadius, {0, 1e6});
    LONGSHOT_FIELD(fields, endAlpha, {0, 1});
    LONGSHOT_FIELD(fields, endSize, {0, 1e6});
    LONGSHOT_FIELD(fields, additive);
    LONGSHOT_FIELD(fields, useUnscaledTime);
}

void ParticleSystem::OnCreate() {
    // Seeding from the world's generator ties each system's sequence to the world's seed and the
    // order of creation. Setting the lowest bit keeps the seed from being zero.
    random_.seed(static_cast<std::uint32_t>(GetWorld().GetRandom().Engine()()) | 1u);
}

void ParticleSystem::OnEnable() {
    ReserveParticles();
    RenderWorld::Add(GetWorld().Get<RenderWorld>().particleSystems, this);
    if (playOnAwake) {
        // Children are left out here because each system looks at its own playOnAwake when it is
        // enabled.
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    RenderWorld::Remove(GetWorld().Get<RenderWorld>().particleSystems, this);
    // A hidden effect keeps nothing for its next showing (pooled effects are reused).
    Stop(false, StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::OnUpdate() {
    const engine::Time& clock = GetWorld().GetTime();
    Simulate(useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

// The visitor returns false each time, so the walk reaches every system below. It already covers
// all depths, which is why the actions pass false for withChildren; passing true would visit
// deeper systems repeatedly.
void ParticleSystem::ForEachChild(void (*action)(ParticleSystem&)) {
    auto visit = [action](ParticleSystem& child) {
        action(child);
        return false;
    };
    VisitSystems(Object(), this, visit);
}

// Playback goes on from the current time_; it is Stop that rewinds to 0.
void ParticleSystem::Play(bool withChildren) {
    playing_ = true;
    if (withChildren) {
        ForEachChild([](ParticleSystem& child) { child.Play(false); });
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    playing_ = false;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    if (behavior == StopBehavior::StopEmittingAndClear) {
        particles_.clear();
    }
    if (withChildren) {
        // ForEachChild takes a plain function pointer, so a lambda cannot capture the behavior,
        // and each case needs its own.
        if (behavior == StopBehavior::StopEmittingAndClear) {
            ForEachChild(
                [](ParticleSystem& child) { child.Stop(false, StopBehavior::StopEmittingAndClear); });
        } else {
            ForEachChild([](ParticleSystem& child) { child.Stop(false); });
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren) {
        ForEachChild([](ParticleSystem& child) { child.Clear(false); });
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) {
        return true;
    }
    if (withChildren) {
        auto alive = [](const ParticleSystem& child) { return child.IsAlive(false); };
        // The walk ends at the first child found alive.
        return VisitSystems(Object(), this, alive);
    }
    return false;
}

void ParticleSystem::SetTime(float time) {
    time_ = std::clamp(time, 0.0f, duration);
    emitCarry_ = 0.0f;
}

float ParticleSystem::Random01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

void ParticleSystem::Simulate(float dt) {
    dt = std::max(0.0f, dt);
    // Age and move what is there first, so particles born this step start at their birth place.
    for (Particle& p : particles_) {
        // Velocity changes before position, so a particle's move already includes this step's
        // gravity.
        p.age += dt;
        p.velocity += Gravity * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees their places under maxParticles for this
    // step's new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) {
        return;
    }
    // With a duration of 5, a time of 4.9 and a step of 0.3, the first pass emits for 4.9 to 5 and
    // leaves 0.2; the second emits for 0 to 0.2 and stops there. Each full lap takes duration off
    // the remainder, so the loop relies on duration being above zero; its field limit starts at
    // 0.01.
    float remaining = dt;
    // A long step may span several cycles of a looping system.
    while (playing_) {
        const float end = time_ + remaining;
        if (end < duration) {
            EmitBetween(time_, end);
            time_ = end;
            break;
        }
        EmitBetween(time_, duration);
        remaining = end - duration;
        if (looping) {
            time_ = 0.0f;
            // Landing exactly on the cycle's end stops at time 0, and bursts set at 0 wait for the
            // next step.
            if (remaining <= 0.0f) {
                break;
            }
        } else {
            time_ = duration;
            playing_ = false;
        }
    }
}

void ParticleSystem::EmitBetween(float from, float to) {
    int count = 0;
    for (const ParticleBurst& burst : bursts) {
        // Each burst fires in the step that passes its time (one at 0 in the cycle's first step).
        if (burst.time >= from && burst.time < to) {
            count += burst.count;
        }
    }
    // The fraction of a particle is carried over so that short steps keep the rate. At 10 per
    // second and steps of 0.016 s, each adds 0.16; the seventh reaches 1.12, emits one and keeps
    // 0.12.
    emitCarry_ += rateOverTime * (to - from);
    const float whole = std::floor(emitCarry_);
    emitCarry_ -= whole;
    count += static_cast<int>(whole);
    Emit(count);
}

// Capacity only grows here, and clearing the list keeps it, so a reused effect does not allocate
// again unless its bound has risen.
void ParticleSystem::ReserveParticles() {
    const std::size_t wanted = LiveParticleBound();
    if (particles_.capacity() < wanted) {
        particles_.reserve(wanted);
    }
}

std::size_t ParticleSystem::LiveParticleBound() const {
    // Ample for the content's effects, small enough that a careless maximum reserves no megabytes.
    constexpr double Ceiling = 4096.0;
    const double lifetime = std::max(0.0f, std::max(startLifetime.min, startLifetime.max));
    double perCycle = 0.0;
    for (const ParticleBurst& burst : bursts) {
        perCycle += std::max(0, burst.count);
    }
    // Bursts from earlier cycles may still be alive: a lifetime of 7 over a duration of 5 gives
    // ceil(1.4) + 1 = 3 cycles' worth. With lifetime and duration 5, rate 10 and one burst of 20,
    // the bound is 20 × 2 + 50 + 1 = 91. The ceiling limits the reservation, not the number of
    // particles.
    const double cycles = looping && duration > 1e-3f ? std::ceil(lifetime / duration) + 1.0 : 1.0;
    const double bound = perCycle * cycles + std::ceil(std::max(0.0f, rateOverTime) * lifetime) + 1.0;
    return static_cast<std::size_t>(
        std::min({bound, static_cast<double>(std::max(0, maxParticles)), Ceiling}));
}

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    const glm::vec3 origin = t.Position();
    const glm::quat rotation = t.Rotation();
    const float maxSpread = glm::radians(shapeAngle);
    // Particles beyond maxParticles are dropped, not postponed. Each one takes seven random draws
    // in a fixed order, so adding or moving a draw changes everything that follows in a seeded
    // run.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction inside the cone around +Z, then turned with the object.
        const float spread = maxSpread * std::sqrt(Random01());
        const float around = glm::two_pi<float>() * Random01();
        const glm::vec3 local(std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around),
                              std::cos(spread));
        const glm::vec3 direction = rotation * local;
        Particle p;
        p.position = origin + direction * (shapeRadius * Random01());
        p.velocity = direction * startSpeed.Pick(Random01());
        p.color = startColor.Pick(Random01());
        p.size = startSize.Pick(Random01());
        // The field limits allow a lifetime of 0; the floor keeps the stored one above zero.
        p.lifetime = std::max(1e-4f, startLifetime.Pick(Random01()));
        particles_.push_back(p);
    }
}

}  // namespace engine
