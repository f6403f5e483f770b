#include "app/WindowLoop.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

#include "app/DevPanels.h"
#include "app/FrameStats.h"
#include "app/SceneWatch.h"
#include "app/bot/AutoPlay.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/PlatformInput.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// A screenshot run, and a bot run that takes pictures of its moments, step a fixed clock so the pictures
// are the same on every machine (and as fast as the machine draws). Any bot run steps the same clock, paced
// to the frame rate, so a slow machine (software GL in a browser) plays its level in slow motion instead
// of handing the throwers fifth-of-a-second leaps the bot cannot answer.
constexpr float ScreenshotFrameTime = 1.0f / 60.0f;
constexpr int PausedWaitMilliseconds = 100;

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) {
    stopRequested = 1;
}

// The picture of the frame just drawn, as a PNG.
bool SavePicture(engine::Renderer& renderer, const std::filesystem::path& file, std::ostream& out,
                 std::ostream& err) {
    std::vector<std::uint8_t> pixels;
    glm::ivec2 size{0};
    std::string error;
    if (!renderer.ReadPixels(pixels, size) || !engine::WritePng(file, size, pixels, error)) {
        err << "longshot: screenshot failed: " << (error.empty() ? "cannot read the picture" : error) << "\n";
        return false;
    }
    out << "longshot: wrote " << file.string() << " (" << size.x << "x" << size.y << ")\n";
    return true;
}

}  // namespace

bool OpenWindow(engine::World& world, std::unique_ptr<engine::Window>& outWindow,
                std::unique_ptr<engine::Renderer>& outRenderer, std::ostream& err) {
    std::string error;
    outWindow = engine::Window::Create(engine::WindowOptions{}, error);
    if (!outWindow) {
        err << "longshot: " << error << "\n";
        return false;
    }
    outWindow->PumpEvents(world.Get<engine::Screen>());
    outRenderer = engine::Renderer::Create(world, error);
    if (!outRenderer) {
        err << "longshot: the renderer cannot start: " << error << "\n";
        return false;
    }
    return true;
}

int RunWindowLoop(engine::World& world, engine::Window& window, engine::Renderer& renderer,
                  AutoPlay& autoplay, const Options& options, std::ostream& out, std::ostream& err) {
    engine::Screen& screen = world.Get<engine::Screen>();
    const bool screenshot = options.screenshot.has_value();
    const bool fixedClock = screenshot || options.moments.has_value();
    const bool botClock = fixedClock || options.autoplay.has_value();
    const int frameLimit = screenshot ? std::max(1, options.frames.value_or(1)) : options.frames.value_or(-1);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    engine::InputEvents& input = world.Get<engine::Input>().Events();
    // Destroyed before the window it draws in.
    DevPanels devPanels(world, window, options.devPanels, err);
    FrameStats stats(Clock::now());
    Clock::time_point last = Clock::now();
    int frames = 0;
    SceneWatch watch(options.untilScene);
    bool wasFocused = true;
    // -1 while the game goes on; the exit code once a frame ends it.
    int exitCode = -1;
    auto frame = [&]() -> bool {
        if (stopRequested != 0 || screen.CloseRequested() || (frameLimit >= 0 && frames >= frameLimit)) {
            return false;
        }
        if (!window.PumpEvents(screen)) {
            return false;
        }
        // Before the frame, so its input phase sees what happened since the last one.
        engine::ForwardToInput(window.Events(), input);
        // Losing focus pauses the game: one more frame lets it open its pause screen (play then waits for
        // the player, not for the focus), after which no frames run. A screenshot run and the bot ignore
        // focus (a virtual display may never give it).
        const bool ignoreFocus = screenshot || options.autoplay.has_value();
        const bool sleeping = !screen.Focused() && !wasFocused;
        wasFocused = screen.Focused() || ignoreFocus;
        if (sleeping && !ignoreFocus) {
            window.WaitForEvent(PausedWaitMilliseconds);
            last = Clock::now();
            return true;
        }
        const Clock::time_point now = Clock::now();
        const float wall = std::chrono::duration<float>(now - last).count();
        const float realDelta = botClock ? ScreenshotFrameTime : wall;
        last = now;
        autoplay.BeforeFrame();
        world.Frame(realDelta);
        // Over the game's picture, before it is read or shown.
        devPanels.Frame();
        ++frames;
        if (const std::string moment = autoplay.AfterFrame(); !moment.empty() && options.moments) {
            if (!SavePicture(renderer, *options.moments / (moment + ".png"), out, err)) {
                exitCode = 1;
                return false;
            }
        }

        if (screenshot && frames == frameLimit && !SavePicture(renderer, *options.screenshot, out, err)) {
            exitCode = 1;
            return false;
        }
        window.SwapBuffers();
        if (!watch.AfterFrame(world, out, err)) {
            exitCode = 1;
            return false;
        }
        if (watch.Reached() || autoplay.Done()) {
            return false;
        }

        if (options.stats) {
            if (const auto line = stats.AddFrame(wall, Clock::now(), &renderer.LastStats())) {
                // The console as the README says, and the title bar for whoever watches the window.
                window.SetTitle("Longshot - " + *line);
                out << "longshot: stats: " << *line << std::endl;
            }
        }
        // Pace to the target frame rate where vertical sync does not (virtual displays never block).
        const int target = screen.TargetFrameRate();
        if (!fixedClock && target > 0 && !engine::PlatformPacesFrames()) {
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(1.0 / target)));
        }
        return true;
    };
    auto finish = [&]() -> int {
        if (exitCode >= 0) {
            return exitCode;
        }
        if (options.stats) {
            out << "longshot: stats: " << stats.Summary(&renderer.LastStats())
                << " over the run, last render " << fmt::format("{:.2f}", renderer.LastStats().renderMs)
                << " ms\n";
        }
        out << "longshot: ran " << world.GetTime().FrameCount() << " frames\n";
        return autoplay.Finish(out, err) ? 0 : 1;
    };
    return engine::RunMainLoop(frame, finish);
}

}  // namespace app
