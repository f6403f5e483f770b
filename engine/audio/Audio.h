#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Event.h"

namespace engine {

class World;

// What was asked to play, kept whether or not a device makes it heard (tests and the bot read it). Only
// the latest HistoryLength plays are kept, so a long session neither grows nor allocates for it.
struct AudioPlayRecord {
    std::string clip;
    float volume = 1.0f;
    std::int64_t frame = 0;
};

// The world's sound: the synthesised clips, the mixer and the output. It starts silent (headless): the
// mixer still runs on the frame clock, so what would be playing can be asked. OpenDevice switches to
// SDL's audio output; when no device can be opened it logs a warning and stays silent.
class Audio {
public:
    static constexpr int SampleRate = 44100;
    static constexpr std::size_t HistoryLength = 64;

    explicit Audio(World& world);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool OpenDevice();
    bool HasDevice() const { return device_ != nullptr; }

    const AudioClip* FindClip(std::string_view name) const;
    // The loops (ambiences, music) are made on a worker after start-up and join the clips at the first
    // frame after they are ready; a loop asked for before that starts then. This waits for them.
    void WaitForLoops();
    bool LoopsMade() const { return !loopsPending_; }
    // Adds or replaces a clip by name (not while it plays).
    void AddClip(AudioClip clip);

    // Starts a clip by name; 0 (with an error logged once) for an unknown clip.
    AudioMixer::VoiceId Play(std::string_view clip, float volume = 1.0f, bool loop = false,
                             int bus = AudioMixer::SoundBus);

    // The player's settings: sound effects and music each at 0..1, and a mute over both. Playing voices
    // follow a change at once.
    void SetSoundVolume(float volume);
    float SoundVolume() const { return soundVolume_; }
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }

    // One music loop at a time: a new clip replaces the playing one, the same clip carries on. Empty
    // stops it.
    void PlayMusic(std::string_view clip, float volume = 1.0f);
    const std::string& CurrentMusic() const { return music_.clip; }
    // One background loop of sound (a location's ambience), the same way.
    void PlayAmbience(std::string_view clip, float volume = 1.0f);
    const std::string& CurrentAmbience() const { return ambience_.clip; }
    void Stop(AudioMixer::VoiceId voice) { mixer_.Stop(voice); }
    bool IsPlaying(AudioMixer::VoiceId voice) const { return mixer_.IsPlaying(voice); }
    std::size_t ActiveVoices() const { return mixer_.ActiveVoices(); }
    // What the output hears, for tests and the developer windows.
    const AudioMixer& Mixer() const { return mixer_; }
    // The latest plays, oldest first.
    const std::vector<AudioPlayRecord>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

private:
    struct Device;
    struct Loop {
        AudioMixer::VoiceId voice = 0;
        std::string clip;
        // Asked for before the loops were made: started once they are.
        bool waiting = false;
        float volume = 1.0f;
        int bus = AudioMixer::SoundBus;
    };
    void AdvanceSilent();
    void TakeLoops(const std::vector<AudioClip>& loops);
    void PollLoops();
    void ApplyGains();
    void PlayLoop(Loop& loop, std::string_view clip, float volume, int bus);

    World& world_;
    std::vector<std::unique_ptr<AudioClip>> clips_;
    std::vector<std::string> reported_;
    AudioMixer mixer_;
    std::unique_ptr<Device> device_;
    std::vector<AudioPlayRecord> history_;
    double silentRemainder_ = 0.0;
    float soundVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    bool muted_ = false;
    bool loopsPending_ = true;
    Loop music_;
    Loop ambience_;
    ScopedConnection phase_;
};

}  // namespace engine
