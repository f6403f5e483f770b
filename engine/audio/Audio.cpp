/*
 * Turns clip names into mixer voices and keeps those voices moving, through SDL's callback once a
 * device is open or on the frame clock while there is none. Effects are in the clip list from
 * construction; the loops arrive later through TakeLoops, and until then PlayLoop parks a request
 * whose clip it cannot find. The game thread and SDL's audio thread share the mixer, the clips its
 * voices point at, and device_. The mixer has its own lock; TakeLoops and OpenDevice hold the SDL
 * device lock while they change the other two.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/SynthesizedClips.h"
#include "engine/core/World.h"

namespace engine {

// The SDL output: its callback pulls from the mixer on SDL's audio thread.
struct Audio::Device {
    SDL_AudioDeviceID id = 0;
    int channels = 2;

    static void Callback(void* user, Uint8* stream, int bytes) {
        auto* audio = static_cast<Audio*>(user);
        const int channels = audio->device_ ? audio->device_->channels : 2;
        // SDL counts bytes over all channels: 4096 bytes of stereo floats are 4096 / 4 / 2 = 512
        // frames.
        const int frames = bytes / static_cast<int>(sizeof(float)) / channels;
        audio->mixer_.Mix(reinterpret_cast<float*>(stream), frames, channels);
    }
};

Audio::Audio(World& world) : world_(world) {
    history_.reserve(HistoryLength);
    for (const AudioClip& clip : SynthesizedEffects(SampleRate)) {
        AddClip(clip);
    }
    // The loops are most of the making: they come from a worker, so start-up does not wait for them.
    PollLoops();
    // Without a device the voices still run out on real time, so "is it playing" stays truthful.
    phase_ = world.Phase(FramePhase::Audio).Connect([this] {
        PollLoops();
        AdvanceSilent();
    });
}

Audio::~Audio() {
    if (device_) {
        // Closing the device ends the callback before the mixer and clips it reads are destroyed.
        SDL_CloseAudioDevice(device_->id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::OpenDevice() {
    if (device_) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        world_.GetLog().Warning("audio: {}; running silent", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &Device::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        world_.GetLog().Warning("audio: no output device ({}); running silent", SDL_GetError());
        // SDL counts subsystem starts, so a failed open gives back the one made above; after a
        // success the destructor does.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    auto device = std::make_unique<Device>();
    device->id = id;
    device->channels = have.channels;
    // SDL holds this lock while the callback runs, so the callback sees device_ either unset or
    // complete. The device opens paused, so sound starts only with the unpause below.
    SDL_LockAudioDevice(id);
    device_ = std::move(device);
    SDL_UnlockAudioDevice(id);
    SDL_PauseAudioDevice(id, 0);
    return true;
}

const AudioClip* Audio::FindClip(std::string_view name) const {
    for (const auto& clip : clips_) {
        if (clip->name == name) {
            return clip.get();
        }
    }
    return nullptr;
}

void Audio::AddClip(AudioClip clip) {
    for (auto& existing : clips_) {
        if (existing->name == clip.name) {
            *existing = std::move(clip);
            return;
        }
    }
    // Each clip has its own allocation, so the voices' pointers stay valid when the vector grows.
    clips_.push_back(std::make_unique<AudioClip>(std::move(clip)));
}

void Audio::TakeLoops(const std::vector<AudioClip>& loops) {
    if (device_) {
        SDL_LockAudioDevice(device_->id);
    }
    for (const AudioClip& clip : loops) {
        AddClip(clip);
    }
    if (device_) {
        SDL_UnlockAudioDevice(device_->id);
    }
    // Cleared before the parked loops start: PlayLoop polls again and would otherwise come back in
    // here.
    loopsPending_ = false;
    for (Loop* loop : {&music_, &ambience_}) {
        if (loop->waiting) {
            loop->waiting = false;
            const std::string clip = std::move(loop->clip);
            loop->clip.clear();
            PlayLoop(*loop, clip, loop->volume, loop->bus);
        }
    }
}

void Audio::PollLoops() {
    if (!loopsPending_) {
        return;
    }
    if (const std::vector<AudioClip>* loops = SynthesizedLoopsIfMade(SampleRate)) {
        TakeLoops(*loops);
    }
}

void Audio::WaitForLoops() {
    if (loopsPending_) {
        TakeLoops(SynthesizedLoops(SampleRate));
    }
}

AudioMixer::VoiceId Audio::Play(std::string_view name, float volume, bool loop, int bus) {
    const AudioClip* clip = FindClip(name);
    if (clip == nullptr && loopsPending_) {
        // A clip that may still be in the making: rare enough (a loop played by hand) to wait for.
        WaitForLoops();
        clip = FindClip(name);
    }
    if (clip == nullptr) {
        if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
            reported_.emplace_back(name);
            world_.GetLog().Error("audio: no clip '{}'", name);
        }
        return 0;
    }
    // The oldest record drops out at 64, so the storage reserved in the constructor never has to
    // grow.
    if (history_.size() == HistoryLength) {
        history_.erase(history_.begin());
    }
    history_.push_back(AudioPlayRecord{clip->name, volume, world_.GetTime().FrameCount()});
    return mixer_.Play(*clip, volume, loop, bus);
}

void Audio::SetSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyGains();
}

void Audio::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyGains();
}

void Audio::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGains();
}

// Muting only zeroes the bus gains; the stored volumes stay, so unmuting brings them back.
void Audio::ApplyGains() {
    mixer_.SetBusGain(AudioMixer::SoundBus, muted_ ? 0.0f : soundVolume_);
    mixer_.SetBusGain(AudioMixer::MusicBus, muted_ ? 0.0f : musicVolume_);
}

void Audio::PlayLoop(Loop& loop, std::string_view clip, float volume, int bus) {
    if (!clip.empty() && loop.clip == clip && (loop.waiting || mixer_.IsPlaying(loop.voice))) {
        loop.volume = volume;
        return;
    }
    mixer_.Stop(loop.voice);
    PollLoops();
    if (!clip.empty() && loopsPending_ && FindClip(clip) == nullptr) {
        loop.voice = 0;
        loop.clip = std::string(clip);
        loop.waiting = true;
        loop.volume = volume;
        loop.bus = bus;
        return;
    }
    loop.waiting = false;
    loop.voice = clip.empty() ? 0 : Play(clip, volume, true, bus);
    // A clip that failed to start leaves the name empty, so CurrentMusic and CurrentAmbience do
    // not report it.
    loop.clip = loop.voice != 0 ? std::string(clip) : std::string();
}

void Audio::PlayMusic(std::string_view clip, float volume) {
    PlayLoop(music_, clip, volume, AudioMixer::MusicBus);
}

void Audio::PlayAmbience(std::string_view clip, float volume) {
    PlayLoop(ambience_, clip, volume, AudioMixer::SoundBus);
}

void Audio::AdvanceSilent() {
    // With a device open, Mix already moves the voices on; doing it here too would run them out
    // early.
    if (device_) {
        return;
    }
    // Whole frames go to the mixer and the fraction is carried over: at 144 frames a second each
    // adds about 306.25 samples, so three advance by 306 and the fourth by 307.
    silentRemainder_ += static_cast<double>(world_.GetTime().UnscaledDeltaTime()) * SampleRate;
    const int frames = static_cast<int>(silentRemainder_);
    silentRemainder_ -= frames;
    mixer_.Advance(frames);
}

}  // namespace engine
