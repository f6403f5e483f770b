#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sound effects, made at start-up from oscillators and noise with envelopes:
// "shot", "reload", "hit", "explosion" and "click". The same rate always gives the same samples.
std::vector<AudioClip> SynthesizeClips(int sampleRate);

}  // namespace engine
