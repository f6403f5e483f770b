#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class Fields;

// Plays a clip of the world's Audio. Play restarts the source's own voice; PlayOneShot layers extra
// voices on top; Stop silences both. Disabling or destroying the source stops it.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void Reflect(Fields& fields) override;

    void Play();
    // Another clip (or this source's, when empty) at `volumeScale` × volume, without stopping the main one.
    void PlayOneShot(const std::string& clipName = {}, float volumeScale = 1.0f);
    void Stop();
    // The main voice (started by Play) is still sounding.
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioMixer::VoiceId voice_ = 0;
    std::vector<AudioMixer::VoiceId> oneShots_;
};

}  // namespace engine
