/*
 * Pins down the order of work inside one world frame. Probes connected to the frame's phases, a
 * component's hooks and its routine write names into one shared log, which is compared with the
 * full expected sequence after a warm-up frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

using engine::FramePhase;

// Writes the scene's per-frame hooks and its routine's resumes into the frame log.
class Marker : public engine::Component {
public:
    // Must be set before the first frame, since the hooks write through it unchecked.
    std::vector<std::string>* log = nullptr;

    void OnStart() override { StartRoutine(Resumes()); }
    void OnFixedUpdate() override { log->push_back("FixedUpdate"); }
    void OnUpdate() override { log->push_back("Update"); }
    void OnLateUpdate() override { log->push_back("LateUpdate"); }

private:
    // Waits before it writes, so the frame that starts it logs no "Routine" line; from then on it
    // writes one line per resume and never ends.
    engine::Routine Resumes() {
        for (;;) {
            co_await engine::NextFrame{};
            log->push_back("Routine");
        }
    }
};

TEST(WorldFrameTest, EveryPhaseRunsOnceAFrameInListOrderAroundTheSceneHooks) {
    const std::pair<FramePhase, const char*> phases[] = {{FramePhase::Input, "Input"},
                                                         {FramePhase::UiPointer, "UiPointer"},
                                                         {FramePhase::Ads, "Ads"},
                                                         {FramePhase::DebugLines, "DebugLines"},
                                                         {FramePhase::PhysicsStep, "Physics"},
                                                         {FramePhase::Navigation, "Navigation"},
                                                         {FramePhase::Timers, "Timers"},
                                                         {FramePhase::Tweens, "Tweens"},
                                                         {FramePhase::Animators, "Animators"},
                                                         {FramePhase::CameraRig, "CameraRig"},
                                                         {FramePhase::Layout, "Layout"},
                                                         {FramePhase::Render, "Render"},
                                                         {FramePhase::Audio, "Audio"}};
    // A phase added to the enum makes this fail until the table above lists it too.
    ASSERT_EQ(std::size(phases), static_cast<size_t>(FramePhase::Count)) << "a phase is missing here";

    engine::World world;
    std::vector<std::string> log;
    std::vector<engine::ScopedConnection> probes;
    // Connected from the last phase to the first: the order they run in is the list's, not this one.
    for (auto it = std::rbegin(phases); it != std::rend(phases); ++it) {
        const char* name = it->second;
        // The connection lasts as long as its scoped handle, hence the vector. The name is
        // captured by value because the loop variable ends with the iteration, and the log is
        // declared before the probes so that they disconnect before it goes.
        probes.push_back(world.Phase(it->first).Connect([&log, name] { log.push_back(name); }));
    }
    world.ActiveScene().CreateObject("Marker").AddComponent<Marker>()->log = &log;
    world.Frame(0.03f);  // starts the routine; 0.01 s is left over
    log.clear();

    // 0.045 s more: two fixed steps of 0.02 s, each followed by its physics step.
    world.Frame(0.045f);
    // The 0.01 s carried over plus 0.045 s makes 0.055 s: two fixed steps, with 0.015 s left. The
    // physics phase therefore appears twice, and the other phases once.
    const std::vector<std::string> expected = {
        "Input",      "UiPointer", "Ads",     "DebugLines", "FixedUpdate", "Physics", "FixedUpdate",
        "Physics",    "Update",    "Routine", "Navigation", "Timers",      "Tweens",  "Animators",
        "LateUpdate", "CameraRig", "Layout",  "Render",     "Audio"};
    EXPECT_EQ(log, expected);
}

}  // namespace
