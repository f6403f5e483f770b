/*
 * Plays clips by name through the world's Audio and keeps the voice ids it gets back, so that it
 * can silence them later. The volume and loop fields are read when a voice starts, so a later
 * change does not reach one already sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, clip);
    LONGSHOT_FIELD(fields, volume, {0.0, 4.0});
    LONGSHOT_FIELD(fields, loop);
    LONGSHOT_FIELD(fields, playOnAwake);
}

void AudioSource::Play() {
    Audio& audio = GetWorld().Get<Audio>();
    audio.Stop(voice_);
    voice_ = audio.Play(clip, volume, loop);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    Audio& audio = GetWorld().Get<Audio>();
    // Finished voices are dropped here, so the list does not grow with each shot.
    std::erase_if(oneShots_, [&](AudioMixer::VoiceId v) { return !audio.IsPlaying(v); });
    if (const AudioMixer::VoiceId v = audio.Play(clipName.empty() ? clip : clipName, volume * volumeScale)) {
        oneShots_.push_back(v);
    }
}

void AudioSource::Stop() {
    Audio* audio = GetWorld().Find<Audio>();
    if (audio == nullptr) {
        return;
    }
    audio->Stop(voice_);
    voice_ = 0;
    for (AudioMixer::VoiceId v : oneShots_) {
        audio->Stop(v);
    }
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    const Audio* audio = GetWorld().Find<Audio>();
    // voice_ keeps its id after the clip runs out, so the mixer has to be asked whether that voice
    // still exists.
    return audio != nullptr && voice_ != 0 && audio->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
