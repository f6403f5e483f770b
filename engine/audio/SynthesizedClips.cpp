#include "engine/audio/SynthesizedClips.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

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

// A plucked note from `start`: a sine with a touch of its octave, dying away at `rate`.
float Pluck(float t, float start, float frequency, float rate) {
    const float local = t - start;
    if (local < 0.0f) {
        return 0.0f;
    }
    const float phase = TwoPi * frequency * local;
    return Attack(local, 0.004f) * (std::sin(phase) + 0.3f * std::sin(2.0f * phase)) * Decay(local, rate);
}

// A held note between `start` and `end` that swells in and out, so loops of them join without clicks.
float Pad(float t, float start, float end, float frequency) {
    if (t < start || t >= end) {
        return 0.0f;
    }
    const float share = (t - start) / (end - start);
    const float swell = std::sin(3.14159265f * share);
    return swell * (std::sin(TwoPi * frequency * t) + 0.2f * std::sin(TwoPi * 2.0f * frequency * t));
}

// Equal-tempered pitch, semitones from A4.
float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// A gunshot: a noise crack over a falling thump, with the body's pitch and length as its character.
AudioClip Shot(const char* name, int rate, std::uint32_t seed, float seconds, float crackDecay,
               float thumpPitch, float thumpDecay) {
    Noise noise(seed);
    LowPass body(0.25f);
    return Make(name, rate, seconds, [&, seconds](float t) {
        const float crack = noise.Next() * Decay(t, crackDecay);
        const float thump =
            std::sin(TwoPi * (thumpPitch * t - 0.8f * thumpPitch * t * t / seconds)) * Decay(t, thumpDecay);
        return Attack(t, 0.001f) * (0.7f * body.Step(crack) + 0.15f * crack + 0.6f * thump);
    });
}

// What a hit, a kill, a coin and a thrown rock sound like.
void AddFeedbackClips(std::vector<AudioClip>& clips, int rate) {
    // A ringing ping over a sharp tick: the head shot.
    {
        Noise noise(5);
        clips.push_back(Make("headshot", rate, 0.45f, [&](float t) {
            const float ring = std::sin(TwoPi * 1250.0f * t) + 0.6f * std::sin(TwoPi * 2930.0f * t) +
                               0.3f * std::sin(TwoPi * 4110.0f * t);
            return Attack(t, 0.001f) * (0.8f * ring * Decay(t, 9.0f) + noise.Next() * Decay(t, 90.0f));
        }));
    }
    // A heavy body falling: a low thud with a crunch.
    {
        Noise noise(6);
        LowPass crunch(0.08f);
        clips.push_back(Make("kill", rate, 0.55f, [&](float t) {
            const float thud = std::sin(TwoPi * (75.0f * t - 40.0f * t * t)) * Decay(t, 7.0f);
            return Attack(t, 0.003f) * (thud + 1.5f * crunch.Step(noise.Next()) * Decay(t, 14.0f));
        }));
    }
    // Two bright notes, the second held a little: coins in the wallet.
    const float coinLow = Note(14);
    const float coinHigh = Note(19);
    clips.push_back(Make("coin", rate, 0.35f, [&](float t) {
        return t < 0.07f ? Pluck(t, 0.0f, coinLow, 30.0f) : Pluck(t, 0.07f, coinHigh, 9.0f);
    }));
    // A whoosh that swells and fades: a rock thrown at the player.
    {
        Noise noise(7);
        LowPass low(0.02f);
        LowPass high(0.2f);
        clips.push_back(Make("rockThrow", rate, 0.45f, [&](float t) {
            const float x = noise.Next();
            const float band = high.Step(x) - low.Step(x);
            return band * std::sin(3.14159265f * t / 0.45f);
        }));
    }
    // A dull knock with grit: a rock landing on the player.
    {
        Noise noise(8);
        LowPass grit(0.15f);
        clips.push_back(Make("rockImpact", rate, 0.35f, [&](float t) {
            const float knock = std::sin(TwoPi * (95.0f * t - 60.0f * t * t)) * Decay(t, 16.0f);
            return Attack(t, 0.002f) * (knock + 0.8f * grit.Step(noise.Next()) * Decay(t, 25.0f));
        }));
    }
}

// The end of a level: a rising major arpeggio for the win, a falling minor line for the loss.
void AddStings(std::vector<AudioClip>& clips, int rate) {
    // Pitches worked out once: the voices run per sample.
    const float rise[4] = {Note(3), Note(7), Note(10), Note(15)};
    const float riseBass = Note(-9);
    clips.push_back(Make("victory", rate, 1.4f, [&](float t) {
        float value = 0.0f;
        for (int i = 0; i < 4; ++i) {
            value += Pluck(t, 0.12f * static_cast<float>(i), rise[i], i == 3 ? 2.5f : 6.0f);
        }
        return value + 0.4f * Pluck(t, 0.36f, riseBass, 2.0f);
    }));
    const float fall[3] = {Note(-2), Note(-6), Note(-9)};
    const float fallBass = Note(-21);
    clips.push_back(Make("defeat", rate, 1.6f, [&](float t) {
        float value = 0.0f;
        for (int i = 0; i < 3; ++i) {
            value += Pluck(t, 0.3f * static_cast<float>(i), fall[i], i == 2 ? 1.8f : 4.0f);
        }
        return value + 0.5f * Pluck(t, 0.6f, fallBass, 1.5f);
    }));
}

// A short call at `start`: a tone gliding from `from` to `to` Hz over `seconds`, swelling in and out.
float Call(float t, float start, float seconds, float from, float to) {
    const float local = t - start;
    if (local < 0.0f || local >= seconds) {
        return 0.0f;
    }
    const float glide = (to - from) / (2.0f * seconds);
    return std::sin(TwoPi * (from * local + glide * local * local)) * std::sin(3.14159265f * local / seconds);
}

// The marsh at dawn: reeds in the wind, a hum of insects, frogs croaking near and far, one bird far off.
void AddMarsh(std::vector<AudioClip>& clips, int rate, float length) {
    Noise noise(24);
    LowPass reedsLow(0.01f);
    LowPass reedsHigh(0.12f);
    // A croak: a low buzz pulsed 24 times a second for a quarter of a second; (time, pitch, loudness).
    const float croaks[][3] = {{0.35f, 190.0f, 1.0f}, {0.8f, 205.0f, 0.9f}, {2.1f, 150.0f, 0.5f},
                               {2.5f, 155.0f, 0.45f}, {3.7f, 195.0f, 1.0f}, {4.6f, 240.0f, 0.35f},
                               {4.9f, 235.0f, 0.3f},  {5.35f, 185.0f, 0.8f}};
    clips.push_back(Make("ambienceMarsh", rate, length, [&, length](float t) {
        const float x = noise.Next();
        // Reeds: a band of noise that rustles in two slow gusts per loop.
        const float gust = 0.6f + 0.4f * std::sin(TwoPi * 2.0f * t / length + 1.3f);
        const float reeds = (reedsHigh.Step(x) - reedsLow.Step(x)) * gust;
        // Insects: a thin high whine, beating slowly.
        const float insects = (std::sin(TwoPi * 5200.0f * t) + std::sin(TwoPi * 5207.0f * t)) *
                              (0.5f + 0.5f * std::sin(TwoPi * t));
        float frogs = 0.0f;
        for (const auto& croak : croaks) {
            const float local = t - croak[0];
            if (local >= 0.0f && local < 0.25f) {
                const float pulse = std::pow(std::abs(std::sin(3.14159265f * 24.0f * local)), 6.0f);
                const float tone =
                    std::sin(TwoPi * croak[1] * local) + 0.5f * std::sin(TwoPi * 2.0f * croak[1] * local);
                frogs += croak[2] * pulse * tone * std::sin(3.14159265f * local / 0.25f);
            }
        }
        // A far curlew-like call: two rising whistles, soft.
        const float bird = Call(t, 3.0f, 0.45f, 1700.0f, 2300.0f) + Call(t, 3.55f, 0.6f, 1800.0f, 2500.0f);
        return 2.5f * reeds + 0.03f * insects + 0.5f * frogs + 0.12f * bird;
    }));
}

// The volcanic mine at night: a deep rumble, lava bubbling and hissing, machinery knocking far away.
void AddCinder(std::vector<AudioClip>& clips, int rate, float length) {
    Noise noise(25);
    LowPass rumble(0.004f);
    LowPass rumbleBody(0.02f);
    LowPass hissLow(0.3f);
    LowPass clankFar(0.2f);
    // Bubbles bursting on the lava: (time, pitch); each a blip falling in pitch.
    const float bubbles[][2] = {{0.2f, 120.0f}, {0.9f, 95.0f},  {1.15f, 140.0f}, {2.05f, 110.0f},
                                {2.8f, 85.0f},  {3.3f, 130.0f}, {3.45f, 100.0f}, {4.4f, 115.0f},
                                {5.05f, 90.0f}, {5.5f, 125.0f}};
    // A pump's beat, twice per loop, and a dropped plate once.
    const float clanks[] = {0.5f, 1.3f, 3.5f, 4.3f, 5.7f};
    clips.push_back(Make("ambienceCinder", rate, length, [&, length](float t) {
        const float x = noise.Next();
        const float low = rumbleBody.Step(rumble.Step(x) * 6.0f);
        const float throb = std::sin(TwoPi * 38.0f * t) * (0.6f + 0.4f * std::sin(TwoPi * 3.0f * t / length));
        // Hiss: the bright part of the noise, swelling where the lava meets the rock.
        const float swell = std::pow(0.5f + 0.5f * std::sin(TwoPi * 2.0f * t / length + 0.7f), 3.0f);
        const float hiss = (x - hissLow.Step(x)) * swell;
        float bubbling = 0.0f;
        for (const auto& bubble : bubbles) {
            const float local = t - bubble[0];
            if (local >= 0.0f && local < 0.12f) {
                bubbling += std::sin(TwoPi * (bubble[1] * 2.0f * local - bubble[1] * 4.0f * local * local)) *
                            Attack(local, 0.005f) * Decay(local, 30.0f);
            }
        }
        float clank = 0.0f;
        for (const float at : clanks) {
            const float local = t - at;
            if (local >= 0.0f && local < 0.6f) {
                // Inharmonic partials: struck iron, not a note.
                clank += (std::sin(TwoPi * 310.0f * local) + 0.7f * std::sin(TwoPi * 857.0f * local) +
                          0.4f * std::sin(TwoPi * 1433.0f * local)) *
                         Attack(local, 0.002f) * Decay(local, 9.0f);
            }
        }
        return 2.0f * low + 0.25f * throb + 0.25f * hiss + 0.6f * bubbling + 0.22f * clankFar.Step(clank);
    }));
}

// A loop of each location's air, a whole number of its own cycles long so that it joins without a seam.
void AddAmbiences(std::vector<AudioClip>& clips, int rate) {
    constexpr float Length = 6.0f;
    // A soft breeze over the grass and a few birds.
    {
        Noise noise(21);
        LowPass breeze(0.015f);
        clips.push_back(Make("ambienceVillage", rate, Length, [&](float t) {
            float birds = 0.0f;
            for (const float at : {0.6f, 0.75f, 2.9f, 4.2f, 4.32f}) {
                const float local = t - at;
                if (local >= 0.0f && local < 0.09f) {
                    birds += std::sin(TwoPi * (2600.0f * local + 9000.0f * local * local)) *
                             std::sin(3.14159265f * local / 0.09f);
                }
            }
            const float gust = 0.7f + 0.3f * std::sin(TwoPi * t / Length);
            return 4.0f * breeze.Step(noise.Next()) * gust + 0.25f * birds;
        }));
    }
    // Wind that rises and falls over the snow.
    {
        Noise noise(22);
        LowPass wind(0.03f);
        LowPass whistle(0.004f);
        clips.push_back(Make("ambienceWinter", rate, Length, [&](float t) {
            const float x = noise.Next();
            const float gust = 0.55f + 0.45f * std::sin(TwoPi * 2.0f * t / Length);
            return gust * (3.0f * wind.Step(x) + 6.0f * whistle.Step(x));
        }));
    }
    // Dry wind and crickets in the canyon.
    {
        Noise noise(23);
        LowPass wind(0.02f);
        clips.push_back(Make("ambienceTumbleweed", rate, Length, [&](float t) {
            // Chirps in bursts: 30 pulses a second, on for a third of a second in every second.
            const float burst = std::fmod(t, 1.0f) < 0.35f ? 1.0f : 0.0f;
            const float pulse = std::sin(3.14159265f * std::fmod(t * 30.0f, 1.0f));
            const float cricket = burst * pulse * pulse * std::sin(TwoPi * 4400.0f * t);
            return 3.0f * wind.Step(noise.Next()) + 0.12f * cricket;
        }));
    }
    AddMarsh(clips, rate, Length);
    AddCinder(clips, rate, Length);
}

// Two eight-second loops: a calm one for the menu and the lobby, a driving one for play.
void AddMusic(std::vector<AudioClip>& clips, int rate) {
    constexpr float Length = 8.0f;
    // A minor, F, C, G: two seconds each, held chords under a slow arpeggio.
    {
        const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}};
        float low[4][3];
        float high[4][3];
        for (int bar = 0; bar < 4; ++bar) {
            for (int i = 0; i < 3; ++i) {
                low[bar][i] = Note(chords[bar][i] - 12);
                high[bar][i] = Note(chords[bar][i]);
            }
        }
        clips.push_back(Make("musicMenu", rate, Length, [&](float t) {
            const int bar = std::min(3, static_cast<int>(t / 2.0f));
            const float start = 2.0f * static_cast<float>(bar);
            float value = 0.0f;
            for (int i = 0; i < 3; ++i) {
                value += 0.25f * Pad(t, start, start + 2.0f, low[bar][i]);
            }
            const int beat = static_cast<int>((t - start) / 0.5f);
            const float beatStart = start + 0.5f * static_cast<float>(beat);
            value += 0.35f * Pluck(t, beatStart, high[bar][beat % 3], 5.0f);
            return value;
        }));
    }
    // D minor, B flat, C, A: a pulsing bass in eighths, a tick on every sixteenth and a stab on the beat.
    {
        const int roots[4] = {-19, -23, -21, -24};
        float bass[4];
        float stabLow[4];
        float stabHigh[4];
        for (int bar = 0; bar < 4; ++bar) {
            bass[bar] = Note(roots[bar]);
            stabLow[bar] = Note(roots[bar] + 24);
            stabHigh[bar] = Note(roots[bar] + 27);
        }
        Noise noise(31);
        clips.push_back(Make("musicPlay", rate, Length, [&](float t) {
            const int bar = std::min(3, static_cast<int>(t / 2.0f));
            const float eighth = std::fmod(t, 0.25f);
            const float sixteenth = std::fmod(t, 0.125f);
            const float beat = std::fmod(t, 0.5f);
            const float low = Pluck(eighth, 0.0f, bass[bar], 9.0f);
            const float tick = noise.Next() * Decay(sixteenth, 160.0f);
            const float stab =
                Pluck(beat, 0.0f, stabLow[bar], 14.0f) + Pluck(beat, 0.0f, stabHigh[bar], 14.0f);
            return 0.8f * low + 0.12f * tick + 0.25f * stab;
        }));
    }
}

}  // namespace

std::vector<AudioClip> SynthesizeEffects(int rate) {
    std::vector<AudioClip> clips;

    // A sharp crack: bright noise burst over a falling low thump. The other guns' bodies sound their own.
    {
        Noise noise(1);
        LowPass body(0.25f);
        clips.push_back(Make("shot", rate, 0.35f, [&](float t) {
            const float crack = noise.Next() * Decay(t, 40.0f);
            const float thump = std::sin(TwoPi * (110.0f * t - 90.0f * t * t)) * Decay(t, 12.0f);
            return Attack(t, 0.001f) * (0.7f * body.Step(crack) + 0.5f * crack * 0.3f + 0.6f * thump);
        }));
    }
    clips.push_back(Shot("shotCarbine", rate, 11, 0.25f, 60.0f, 170.0f, 20.0f));
    clips.push_back(Shot("shotMarksman", rate, 12, 0.7f, 25.0f, 75.0f, 6.0f));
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
    AddFeedbackClips(clips, rate);
    AddStings(clips, rate);
    return clips;
}

std::vector<AudioClip> SynthesizeLoops(int rate) {
    std::vector<AudioClip> clips;
    AddAmbiences(clips, rate);
    AddMusic(clips, rate);
    return clips;
}

std::vector<AudioClip> SynthesizeClips(int rate) {
    std::vector<AudioClip> clips = SynthesizeEffects(rate);
    for (AudioClip& loop : SynthesizeLoops(rate)) {
        clips.push_back(std::move(loop));
    }
    return clips;
}

const std::vector<AudioClip>& SynthesizedEffects(int rate) {
    // Made from nothing but the rate, so one copy serves every world; never changed once made.
    static std::mutex guard;
    static std::map<int, std::vector<AudioClip>> made;
    std::lock_guard lock(guard);
    auto it = made.find(rate);
    if (it == made.end()) {
        it = made.emplace(rate, SynthesizeEffects(rate)).first;
    }
    return it->second;
}

namespace {

// One rate's loops, made by a worker of their own. Never freed: the worker is detached, so a game that
// exits while it still works neither waits for it nor pulls memory from under it.
struct LoopJob {
    std::mutex guard;
    std::condition_variable made;
    bool done = false;
    std::vector<AudioClip> clips;
};

LoopJob& LoopJobFor(int rate) {
    static std::mutex guard;
    static auto* jobs = new std::map<int, LoopJob*>();
    std::lock_guard lock(guard);
    LoopJob*& job = (*jobs)[rate];
    if (job == nullptr) {
        job = new LoopJob();
#ifdef __EMSCRIPTEN__
        // A page's workers come from a fixed pool the navmesh bakes may hold, and a thread asked for
        // beyond it may start only once the main thread yields, which a wait for the loops would not:
        // to be safe the browser makes them here, on the start path, as it always did.
        job->clips = SynthesizeLoops(rate);
        job->done = true;
        return *job;
#endif
        std::thread([job, rate] {
            std::vector<AudioClip> clips = SynthesizeLoops(rate);
            std::lock_guard done(job->guard);
            job->clips = std::move(clips);
            job->done = true;
            job->made.notify_all();
        }).detach();
    }
    return *job;
}

}  // namespace

const std::vector<AudioClip>* SynthesizedLoopsIfMade(int rate) {
    LoopJob& job = LoopJobFor(rate);
    std::lock_guard lock(job.guard);
    return job.done ? &job.clips : nullptr;
}

const std::vector<AudioClip>& SynthesizedLoops(int rate) {
    LoopJob& job = LoopJobFor(rate);
    std::unique_lock lock(job.guard);
    job.made.wait(lock, [&] { return job.done; });
    return job.clips;
}

}  // namespace engine
