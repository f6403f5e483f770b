#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/ParticleValues.h"

namespace engine {

// A CPU particle effect. It simulates in its own update whether or not anything draws it, so game logic
// that waits for an effect to finish (IsAlive) behaves the same headless. Particles live in world space
// and are drawn as camera-facing quads. One cycle lasts `duration`; a looping system starts the next cycle
// straight away, a one-shot one stops emitting and dies once its last particle has.
class ParticleSystem : public Component {
public:
    static constexpr const char* TypeName = "ParticleSystem";

    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        Color color;
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxFloat startLifetime{5.0f};
    MinMaxFloat startSpeed{5.0f};
    MinMaxFloat startSize{1.0f};
    MinMaxGradient startColor;
    float gravityModifier = 0.0f;
    // Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    // Particles leave along the object's forward axis, spread within this half-angle (degrees), from a
    // sphere of this radius.
    float shapeAngle = 25.0f;
    float shapeRadius = 0.0f;
    // Colour alpha and size at the end of a particle's life, as factors of its start.
    float endAlpha = 0.0f;
    float endSize = 1.0f;
    bool additive = false;
    bool useUnscaledTime = false;

    void Reflect(Fields& fields) override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emitting, or still showing particles (this one or, by default, any child system).
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_; }
    bool IsStopped() const { return !playing_ && particles_.empty(); }

    // Playback time within the current cycle; setting it restarts emission bookkeeping from there.
    float Time() const { return time_; }
    void SetTime(float time);
    float Duration() const { return duration; }

    const MinMaxGradient& StartColor() const { return startColor; }
    void SetStartColor(const MinMaxGradient& color) { startColor = color; }

    // Moves the simulation on by `dt` seconds (its update does this every frame).
    void Simulate(float dt);
    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Room for as many particles as can live at once, so emitting never grows the list. Done at every
    // showing; a pool calls it on the copies it makes ahead, which are first shown in play.
    void ReserveParticles();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    // The most particles that can be alive at once, as the fields stand.
    std::size_t LiveParticleBound() const;
    void ForEachChild(void (*action)(ParticleSystem&));
    void EmitBetween(float from, float to);
    void Emit(int count);
    float Random01();

    std::vector<Particle> particles_;
    std::minstd_rand random_{1u};
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
