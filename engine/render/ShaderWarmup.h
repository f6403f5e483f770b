#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Shader programs made ready before the frames that need them, so the first gameplay frames do not stall
// while the driver finishes a program. Programs come in named collections:
//   "World" (lit surfaces, sky, particles), "Post" (the vignette pass), "Ui" (the canvas), "Debug" (lines).
// The renderer does the work; without one (headless) a request is skipped and says so in the debug log.
class ShaderWarmup {
public:
    // Warms up one collection; the programs it made ready, or -1 for a name no collection has.
    using Warmer = std::function<int(std::string_view collection)>;

    explicit ShaderWarmup(World& world) : world_(world) {}

    static const std::vector<std::string>& CollectionNames();

    // The renderer signs on when it is made and off when it goes.
    void SetWarmer(Warmer warmer) { warmer_ = std::move(warmer); }
    void ClearWarmer() { warmer_ = nullptr; }
    bool CanWarmUp() const { return static_cast<bool>(warmer_); }

    // Programs made ready by this request: 0 when skipped, -1 (with a warning) for an unknown collection.
    int WarmUp(std::string_view collection);
    // Programs made ready so far, over every request.
    int WarmedPrograms() const { return warmed_; }

private:
    World& world_;
    Warmer warmer_;
    int warmed_ = 0;
};

}  // namespace engine
