#pragma once

#include <string>
#include <vector>

namespace engine {

// A short mono sound held in memory, samples in [-1, 1].
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace engine
