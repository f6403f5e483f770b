/*
 * Checks how the engine's systems share out the phases of a frame. One test builds a bare world
 * and counts the subscribers of each phase without running a frame. The other two step a fixture's
 * world and watch from inside callbacks: these note what they see into locals of the test, which
 * compares the notes with the world's state once the step has returned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineSystems.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/tween/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "tests/engine/nav/NavFixture.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::FramePhase;

TEST(EngineSystemsTest, EachSystemJoinsAPhaseOfItsOwn) {
    engine::World world;
    engine::BuildEngineSystems(world, engine::EngineSystemsOptions{.debugLines = true});
    world.Emplace<engine::AdNetwork>(world);  // the one SDK stand-in with a phase
    // Nothing but the camera brain (a component) and the renderer (made with the window) is missing.
    const std::pair<FramePhase, std::size_t> systems[] = {
        {FramePhase::Input, 1},      {FramePhase::UiPointer, 1},   {FramePhase::Ads, 1},
        {FramePhase::DebugLines, 1}, {FramePhase::PhysicsStep, 1}, {FramePhase::Navigation, 1},
        {FramePhase::Timers, 1},     {FramePhase::Tweens, 1},      {FramePhase::Animators, 1},
        {FramePhase::CameraRig, 0},  {FramePhase::Layout, 1},      {FramePhase::Render, 0},
        {FramePhase::Audio, 1}};
    // Fails when the number of rows and the number of phases part, so a newly added phase can't
    // slip past the loop unchecked.
    ASSERT_EQ(std::size(systems), static_cast<std::size_t>(FramePhase::Count));
    for (const auto& [phase, count] : systems) {
        EXPECT_EQ(world.Phase(phase).SubscriberCount(), count) << "phase " << static_cast<int>(phase);
    }
}

class EngineSystemsUiTest : public ui_test::UiFixture {};

TEST_F(EngineSystemsUiTest, PointerHandlingSeesThePressOfItsOwnFrame) {
    engine::RectTransform& button = Element("Button", {100, 100}, {200, 200});
    button.Object().AddComponent<engine::Image>();
    auto* pointer = button.Object().AddComponent<engine::PointerEvents>();
    // Stays -1 if the handler never runs, so a lost press fails the frame comparison as well as a
    // late one.
    std::int64_t heardInFrame = -1;
    bool inputHadThePress = false;
    const engine::ScopedConnection down = pointer->Down().Connect([&](engine::PointerEventData) {
        heardInFrame = world.GetTime().FrameCount();
        inputHadThePress = world.Get<engine::Input>().PointerWentDown();
    });
    // A whole frame passes with the button in place before the press is queued, so the press
    // belongs to the second step alone.
    Step();

    events().PushMouseDown({150, 150});
    Step();
    EXPECT_EQ(heardInFrame, world.GetTime().FrameCount()) << "not a frame late";
    EXPECT_TRUE(inputHadThePress) << "the input was already updated for this frame";
}

class EngineSystemsOrderTest : public nav_test::NavFixture {};

TEST_F(EngineSystemsOrderTest, TheCrowdMovesBeforeTimersAndTimersRunBeforeTweensWhateverWasAskedForFirst) {
    // Asked for in the reverse of their frame order: had systems joined their phase on first use, the
    // tweens would run first and both would read where the agent stood last frame.
    engine::Tweens& tweens = world.Get<engine::Tweens>();
    engine::Timers& timers = world.Get<engine::Timers>();
    ASSERT_TRUE(Build());
    engine::NavMeshAgent& agent = AddAgent(glm::vec3(-5.0f, 0.0f, 0.0f));
    agent.SetDestination(glm::vec3(5.0f, 0.0f, 0.0f));
    auto agentX = [&agent] { return agent.GetTransform().Position().x; };

    std::vector<std::string> ran;
    float timerSaw = 0.0f;
    float tweenSaw = 0.0f;
    timers.EveryFrame([&] {
        ran.push_back("timer");
        timerSaw = agentX();
    });
    float value = 0.0f;
    // The tween has to stay alive through the step below and the 30 in the loop, since each of
    // those 30 frames expects its update.
    tweens.FloatTo([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 100.0f).OnUpdate([&] {
        ran.push_back("tween");
        tweenSaw = agentX();
    });
    // Whatever this first step records is dropped by the clear in the loop, so the order is
    // checked only from the second step on.
    Step();

    bool moved = false;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = agentX();
        ran.clear();
        Step();
        ASSERT_EQ(ran, (std::vector<std::string>{"timer", "tween"})) << "frame " << frame;
        // The position is read again after the step. Had the timer run before the crowd, it would
        // hold the previous position, say -5.0 against -4.9 now, and the two would differ.
        EXPECT_FLOAT_EQ(timerSaw, agentX()) << "frame " << frame;
        EXPECT_FLOAT_EQ(tweenSaw, agentX()) << "frame " << frame;
        moved = moved || agentX() != before;
    }
    // A standing agent would satisfy both position checks in any order, so at least one frame must
    // change its x.
    EXPECT_TRUE(moved) << "the agent must walk for the positions to tell the order";
}

}  // namespace
