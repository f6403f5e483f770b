#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Mixes playing clips into an interleaved float buffer. Safe to call from the audio thread (Mix) while the
// game thread starts and stops voices. Clips must outlive the voices that play them.
class AudioMixer {
public:
    using VoiceId = std::uint32_t;
    static constexpr std::size_t MaxVoices = 32;
    // Voices play on a bus whose gain scales them all: sound effects, or music.
    static constexpr int SoundBus = 0;
    static constexpr int MusicBus = 1;

    // Starts a voice and returns its id (never 0). When every voice is busy the oldest one makes room.
    VoiceId Play(const AudioClip& clip, float volume, bool loop = false, int bus = SoundBus);
    void SetBusGain(int bus, float gain);
    float BusGain(int bus) const;
    void Stop(VoiceId voice);
    void StopAll();
    bool IsPlaying(VoiceId voice) const;
    std::size_t ActiveVoices() const;

    // Adds every voice into `out` (frames × channels, overwritten), clamped to [-1, 1]; the clips are mono
    // and played at the output rate.
    void Mix(float* out, int frames, int channels);
    // Moves the voices on without producing sound (the silent device).
    void Advance(int frames);

private:
    struct Voice {
        VoiceId id = 0;
        const AudioClip* clip = nullptr;
        std::size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
        int bus = SoundBus;
    };
    // Moves a voice on by `frames`; false once it has finished.
    static bool Step(Voice& voice, std::size_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float busGains_[2] = {1.0f, 1.0f};
};

}  // namespace engine
