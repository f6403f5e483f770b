#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

namespace app {

// What --stats prints: the frame time averaged over each second of wall time, with the renderer's counts
// of the last frame when there is a renderer (a headless run has none), and the same over the whole run.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameStats(Clock::time_point start) : periodStart_(start) {}

    // Counts a frame that took `seconds` of wall time and ended at `now`; the line to print once a second
    // has passed since the last one.
    std::optional<std::string> AddFrame(double seconds, Clock::time_point now,
                                        const engine::RenderStats* render);

    // The average over every frame counted.
    std::string Summary(const engine::RenderStats* render) const;

private:
    static std::string Text(double frameMs, const engine::RenderStats* render);

    Clock::time_point periodStart_;
    int frames_ = 0;
    double seconds_ = 0.0;
    int allFrames_ = 0;
    double allSeconds_ = 0.0;
};

}  // namespace app
