/*
 * Keeps a list of playing voices, each a clip pointer with a position in it, and sums them into an
 * output buffer. The public methods take the one mutex, so the game thread can start and stop
 * voices between two Mix calls; Step takes no lock and relies on its caller's. Mix and Advance
 * both move voices through Step and drop the finished ones, so a voice ends at the same point with
 * or without sound.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

AudioMixer::VoiceId AudioMixer::Play(const AudioClip& clip, float volume, bool loop, int bus) {
    std::lock_guard lock(mutex_);
    // Voices are kept in starting order, so the front one is the oldest.
    if (voices_.size() >= MaxVoices) {
        voices_.erase(voices_.begin());
    }
    Voice voice;
    voice.id = nextId_++;
    if (nextId_ == 0) {
        nextId_ = 1;
    }
    voice.clip = &clip;
    voice.volume = std::clamp(volume, 0.0f, 4.0f);
    // An empty clip is never looped, as Step would then take a remainder by zero.
    voice.loop = loop && !clip.samples.empty();
    voice.bus = bus == MusicBus ? MusicBus : SoundBus;
    voices_.push_back(voice);
    return voice.id;
}

void AudioMixer::SetBusGain(int bus, float gain) {
    std::lock_guard lock(mutex_);
    busGains_[bus == MusicBus ? MusicBus : SoundBus] = std::clamp(gain, 0.0f, 1.0f);
}

float AudioMixer::BusGain(int bus) const {
    std::lock_guard lock(mutex_);
    return busGains_[bus == MusicBus ? MusicBus : SoundBus];
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

std::size_t AudioMixer::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

bool AudioMixer::Step(Voice& voice, std::size_t frames) {
    const std::size_t length = voice.clip->samples.size();
    voice.position += frames;
    if (voice.position < length) {
        return true;
    }
    if (voice.loop) {
        // A looping voice at 90 of 100 samples, moved on by 30, lands on 120 % 100 = 20.
        voice.position %= length;
        return true;
    }
    return false;
}

void AudioMixer::Mix(float* out, int frames, int channels) {
    const std::size_t total = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    std::fill(out, out + total, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = voice.clip->samples;
        // Reading runs on a local copy; Step moves the voice's own position once, after the
        // mixing.
        std::size_t position = voice.position;
        const float gain = voice.volume * busGains_[voice.bus];
        for (int frame = 0; frame < frames && !samples.empty(); ++frame) {
            if (position >= samples.size()) {
                if (!voice.loop) {
                    break;
                }
                position = 0;
            }
            const float value = samples[position++] * gain;
            for (int c = 0; c < channels; ++c) {
                out[static_cast<std::size_t>(frame * channels + c)] += value;
            }
        }
    }
    std::erase_if(voices_, [&](Voice& v) { return !Step(v, static_cast<std::size_t>(frames)); });
    // Clamping waits for the full sum: two voices at 0.9 add up to 1.8 and leave as 1.0.
    for (std::size_t i = 0; i < total; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

void AudioMixer::Advance(int frames) {
    std::lock_guard lock(mutex_);
    // A negative count becomes 0 first; cast as it is, it would turn into a huge step.
    std::erase_if(voices_, [&](Voice& v) { return !Step(v, static_cast<std::size_t>(std::max(frames, 0))); });
}

}  // namespace engine
