#include <gtest/gtest.h>

#include <string>

#include "app/FrameStats.h"

namespace {

using Clock = app::FrameStats::Clock;
using std::chrono::milliseconds;

TEST(FrameStatsTest, PrintsOnceASecondTheAverageOfThatSecondAndSumsUpTheWholeRun) {
    const Clock::time_point start{};
    app::FrameStats stats(start);
    // Nine frames of 10 ms within the first second say nothing.
    for (int frame = 1; frame < 10; ++frame) {
        EXPECT_FALSE(stats.AddFrame(0.010, start + milliseconds(100 * frame), nullptr)) << frame;
    }
    const auto first = stats.AddFrame(0.010, start + milliseconds(1000), nullptr);
    ASSERT_TRUE(first);
    EXPECT_NE(first->find("frame 10.00 ms"), std::string::npos) << *first;
    EXPECT_NE(first->find("headless"), std::string::npos) << *first;

    // The next second starts from the line just printed and averages only its own frames.
    EXPECT_FALSE(stats.AddFrame(0.030, start + milliseconds(1500), nullptr));
    const engine::RenderStats render{.drawCalls = 12, .uiDrawCalls = 3, .triangles = 4567};
    const auto second = stats.AddFrame(0.030, start + milliseconds(2000), &render);
    ASSERT_TRUE(second);
    EXPECT_NE(second->find("frame 30.00 ms, 12 draw calls (3 UI), 4567 triangles"), std::string::npos)
        << *second;

    // 10 frames of 10 ms and 2 of 30 ms.
    EXPECT_NE(stats.Summary(nullptr).find("frame 13.33 ms"), std::string::npos) << stats.Summary(nullptr);
}

TEST(FrameStatsTest, ASummaryBeforeAnyFrameIsZeroNotADivisionByZero) {
    const app::FrameStats stats(Clock::time_point{});
    EXPECT_NE(stats.Summary(nullptr).find("frame 0.00 ms"), std::string::npos) << stats.Summary(nullptr);
}

}  // namespace
