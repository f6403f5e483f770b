#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sounds, made at start-up from oscillators and noise with envelopes. Effects: "shot" (and
// "shotCarbine", "shotMarksman" for other gun bodies), "reload", "hit", "headshot", "kill", "coin",
// "rockThrow", "rockImpact", "explosion" and "click"; stings "victory" and "defeat"; loops
// "ambienceVillage", "ambienceWinter", "ambienceTumbleweed", "musicMenu" and "musicPlay". The same rate
// always gives the same samples.
std::vector<AudioClip> SynthesizeClips(int sampleRate);

// The same, made once per rate for the whole process (they take a noticeable moment to make, and every
// world of a test run wants them): safe to call from any thread.
const std::vector<AudioClip>& SynthesizedClips(int sampleRate);

}  // namespace engine
