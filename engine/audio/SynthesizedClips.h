#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sounds, made at start-up from oscillators and noise with envelopes. Effects: "shot" (and
// "shotCarbine", "shotMarksman" for other gun bodies), "reload", "hit", "headshot", "kill", "coin",
// "rockThrow", "rockImpact", "explosion" and "click"; stings "victory" and "defeat"; loops
// "ambienceVillage", "ambienceWinter", "ambienceTumbleweed", "ambienceMarsh", "ambienceCinder",
// "musicMenu" and "musicPlay". The same rate always gives the same samples.
std::vector<AudioClip> SynthesizeClips(int sampleRate);

// The short ones (effects and stings) and the long loops (ambiences and music), as SynthesizeClips
// makes them.
std::vector<AudioClip> SynthesizeEffects(int sampleRate);
std::vector<AudioClip> SynthesizeLoops(int sampleRate);

// The effects and stings, made once per rate for the whole process on the first call: safe to call
// from any thread.
const std::vector<AudioClip>& SynthesizedEffects(int sampleRate);

// The loops take most of the making (seconds of sound each), so they are made once per rate on a worker
// thread of their own, started by the first call of either: IfMade answers at once (nothing until they
// are made), the other waits for them.
const std::vector<AudioClip>* SynthesizedLoopsIfMade(int sampleRate);
const std::vector<AudioClip>& SynthesizedLoops(int sampleRate);

}  // namespace engine
