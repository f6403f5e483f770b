#include "engine/audio/SynthesizedClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {
namespace {

constexpr float TwoPi = 6.28318530718f;

// A small fixed-seed generator so every run sounds the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A one-pole low-pass: the higher `amount` (0..1), the more of the new sample passes.
class LowPass {
public:
    explicit LowPass(float amount) : amount_(amount) {}
    float Step(float x) {
        value_ += (x - value_) * amount_;
        return value_;
    }

private:
    float amount_;
    float value_ = 0.0f;
};

AudioClip Make(const char* name, int rate, float seconds, const std::function<float(float t)>& voice) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = rate;
    const size_t count = static_cast<size_t>(seconds * static_cast<float>(rate));
    clip.samples.resize(count);
    float peak = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        clip.samples[i] = voice(t);
        peak = std::max(peak, std::abs(clip.samples[i]));
    }
    // Normalise to a safe peak; mixing several voices still has headroom left to the clamp.
    const float gain = peak > 0.0f ? 0.9f / peak : 0.0f;
    for (float& s : clip.samples) {
        s *= gain;
    }
    // A few milliseconds of fade at the end so no clip ends in a click.
    const size_t fade = std::min(count, static_cast<size_t>(rate / 200));
    for (size_t i = 0; i < fade; ++i) {
        clip.samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return clip;
}

float Decay(float t, float rate) {
    return std::exp(-t * rate);
}
float Attack(float t, float seconds) {
    return std::min(1.0f, t / seconds);
}

}  // namespace

std::vector<AudioClip> SynthesizeClips(int rate) {
    std::vector<AudioClip> clips;

    // A sharp crack: bright noise burst over a falling low thump.
    {
        Noise noise(1);
        LowPass body(0.25f);
        clips.push_back(Make("shot", rate, 0.35f, [&](float t) {
            const float crack = noise.Next() * Decay(t, 40.0f);
            const float thump = std::sin(TwoPi * (110.0f * t - 90.0f * t * t)) * Decay(t, 12.0f);
            return Attack(t, 0.001f) * (0.7f * body.Step(crack) + 0.5f * crack * 0.3f + 0.6f * thump);
        }));
    }
    // Two mechanical clicks: the bolt back and home again.
    {
        Noise noise(2);
        clips.push_back(Make("reload", rate, 0.45f, [&](float t) {
            const auto clack = [&](float start, float pitch) {
                const float local = t - start;
                if (local < 0.0f) {
                    return 0.0f;
                }
                return (0.6f * noise.Next() + std::sin(TwoPi * pitch * local)) * Decay(local, 60.0f);
            };
            return clack(0.0f, 1800.0f) + clack(0.25f, 1300.0f);
        }));
    }
    // A dull impact: a short falling sine with a little noise.
    {
        Noise noise(3);
        clips.push_back(Make("hit", rate, 0.2f, [&](float t) {
            const float tone = std::sin(TwoPi * (320.0f * t - 500.0f * t * t));
            return Attack(t, 0.002f) * (tone + 0.3f * noise.Next()) * Decay(t, 22.0f);
        }));
    }
    // A long rumble: low-passed noise with a slow decay.
    {
        Noise noise(4);
        LowPass rumble(0.04f);
        LowPass crackle(0.3f);
        clips.push_back(Make("explosion", rate, 1.2f, [&](float t) {
            const float low = rumble.Step(noise.Next());
            const float mid = crackle.Step(noise.Next()) * Decay(t, 8.0f);
            return Attack(t, 0.005f) * (3.0f * low * Decay(t, 2.5f) + 0.5f * mid);
        }));
    }
    // A short tick for buttons.
    clips.push_back(Make("click", rate, 0.05f, [&](float t) {
        return Attack(t, 0.0005f) * std::sin(TwoPi * 2000.0f * t) * Decay(t, 120.0f);
    }));
    return clips;
}

}  // namespace engine
