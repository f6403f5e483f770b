/*
 * Keeps two sets of totals, one for the current period and one for the whole run, and turns either
 * into a line with the mean frame time. AddFrame resets only the period's totals when it returns a
 * line.
 */
#include "app/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {

std::optional<std::string> FrameStats::AddFrame(double seconds, Clock::time_point now,
                                                const engine::RenderStats* render) {
    frames_ += 1;
    seconds_ += seconds;
    allFrames_ += 1;
    allSeconds_ += seconds;
    // The clock decides when to report, but the mean uses the measured frame times: 60 frames of 5
    // ms in a second give 5.00 ms, not 16.67.
    if (now - periodStart_ < std::chrono::seconds(1)) {
        return std::nullopt;
    }
    std::string text = Text(seconds_ * 1000.0 / frames_, render);
    frames_ = 0;
    seconds_ = 0.0;
    periodStart_ = now;
    return text;
}

std::string FrameStats::Summary(const engine::RenderStats* render) const {
    // With no frames counted the divisor becomes 1, giving 0.00 ms.
    return Text(allSeconds_ * 1000.0 / std::max(allFrames_, 1), render);
}

std::string FrameStats::Text(double frameMs, const engine::RenderStats* render) {
    if (render == nullptr) {
        return fmt::format("frame {:.2f} ms, nothing drawn (headless)", frameMs);
    }
    return fmt::format("frame {:.2f} ms, {} draw calls ({} UI), {} triangles", frameMs, render->drawCalls,
                       render->uiDrawCalls, render->triangles);
}

}  // namespace app
