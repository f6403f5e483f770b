/*
 * Feeds raw mouse events into a world and checks the press, drag and release signals that the
 * input handler raises from them. Events are queued first and take effect on the next step, so the
 * number of steps between pushes decides how many drags are heard. The fixture records what it
 * hears in order, and the tests compare both the sequence and the positions, times and state
 * carried along. A derived fixture adds an advert network to check which gestures still reach the
 * game while a full-screen advert is showing.
 */
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdPanel.h"
#include "game/shooting/InputHandler.h"
#include "support/WorldFixture.h"

namespace {

using game::InputHandler;
using game::InputResult;
using game::InputState;

// The kind is the letter given by the fixture's connections: d for down, m for drag and u for up.
struct Heard {
    char kind;
    InputResult result;
};

class InputHandlerTest : public testing_support::WorldFixture {
protected:
    static constexpr float Width = 1000.0f;
    static constexpr float Height = 2000.0f;

    InputHandlerTest() {
        // The size is set and a frame run before the handler exists. The round numbers keep the
        // arithmetic simple: a shift of 0.1 is 100 px, and one pixel is 0.001 of the width.
        world.Get<engine::Screen>().SetSize({static_cast<int>(Width), static_cast<int>(Height)});
        Step();
        auto& object = scene().CreateObject("Input");
        handler = object.AddComponent<InputHandler>();
        handler->startMoveShift = 0.1f;  // 100 px on this screen, on either axis
        handler->startHoldTime = 0.25f;
        down = InputHandler::OnDown(world).Connect([this](InputResult r) { heard.push_back({'d', r}); });
        drag = InputHandler::OnDrag(world).Connect([this](InputResult r) { heard.push_back({'m', r}); });
        up = InputHandler::OnUp(world).Connect([this](InputResult r) { heard.push_back({'u', r}); });
    }

    engine::InputEvents& events() { return world.Get<engine::Input>().Events(); }
    // Joins the letters in the order heard, so a single string comparison checks order and count
    // together. For example, "dmmu" is a press, two drags and a release.
    std::string Kinds() const {
        std::string out;
        for (const Heard& h : heard) {
            out += h.kind;
        }
        return out;
    }

    InputHandler* handler = nullptr;
    std::vector<Heard> heard;
    // Declared after heard, so the connections are destroyed before the vector that their
    // callbacks write to.
    engine::ScopedConnection down, drag, up;
};

TEST_F(InputHandlerTest, PressAndReleaseInOneFrameIsOnlyAPress) {
    events().PushMouseDown({100, 100});
    events().PushMouseUp({100, 100});
    // The extra frames would expose a release or a drag that was merely delivered late.
    Step(3);
    EXPECT_EQ(Kinds(), "d");
}

TEST_F(InputHandlerTest, AGestureIsPressThenADragEveryHeldFrameThenRelease) {
    events().PushMouseDown({100, 200});
    Step();
    events().PushMouseMove({130, 240});
    // This frame carries the move and gives the first drag. The next has no event and still gives
    // a drag, with zero frame delta. The release frame gives only the release, and the last step
    // shows that nothing follows it.
    Step();
    Step();
    events().PushMouseUp({150, 250});
    Step();
    Step();
    ASSERT_EQ(Kinds(), "dmmu");
    const InputResult& press = heard[0].result;
    EXPECT_EQ(press.State, InputState::None);
    EXPECT_EQ(press.Position.Down, glm::vec3(100, 200, 0));
    EXPECT_EQ(press.Position.Previous, press.Position.Down);
    EXPECT_EQ(press.Time.Start, press.Time.Now);

    const InputResult& move = heard[1].result;
    EXPECT_EQ(move.DeltaFrame(), glm::vec2(30, 40));
    EXPECT_EQ(move.DeltaDown(), glm::vec2(30, 40));
    // 2000 / 1920 is about 1.042, so the 30 and 40 px deltas become about 28.8 and 38.4 once
    // transformed.
    const float heightScale = Height / 1920.0f;
    EXPECT_NEAR(move.DeltaFrameTransformed().x, 30.0f / heightScale, 1e-4f);
    EXPECT_NEAR(move.DeltaFrameTransformed().y, 40.0f / heightScale, 1e-4f);
    // Normalised deltas divide both axes by the width.
    EXPECT_NEAR(move.DeltaFrameNormalized().x, 0.03f, 1e-6f);
    // 40 / 1000 is 0.04. Dividing by the height would give 0.02, which is how this check tells the
    // two apart.
    EXPECT_NEAR(move.DeltaFrameNormalized().y, 0.04f, 1e-6f);

    const InputResult& still = heard[2].result;
    EXPECT_EQ(still.DeltaFrame(), glm::vec2(0, 0));
    EXPECT_EQ(still.DeltaDown(), glm::vec2(30, 40));

    const InputResult& release = heard[3].result;
    EXPECT_EQ(release.Position.Previous, glm::vec3(130, 240, 0));
    EXPECT_EQ(release.Position.Current, glm::vec3(150, 250, 0));
    EXPECT_NEAR(release.DeltaDownNormalized().y, 0.05f, 1e-6f);
    // Press and release are three steps apart: the move, the still frame and the release frame
    // itself.
    EXPECT_NEAR(release.Time.Elapsed(), 3.0f * FrameTime, 1e-5f);
    EXPECT_FLOAT_EQ(handler->HeightScaleFactor(), heightScale);
}

TEST_F(InputHandlerTest, HoldingStillDragsWithZeroDeltaAndTurnsToHold) {
    events().PushMouseDown({500, 500});
    Step();
    Step(20);  // a third of a second
    // One press plus twenty drags.
    ASSERT_EQ(heard.size(), 21u);
    for (size_t i = 1; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].kind, 'm');
        EXPECT_EQ(heard[i].result.DeltaFrame(), glm::vec2(0, 0));
        // The expected state comes from the event's own elapsed time, so the test does not depend
        // on which frame rounding puts just past 0.25 s. The comparison is strict: at exactly the
        // hold time the state is still None.
        const bool pastHold = heard[i].result.Time.Elapsed() > handler->startHoldTime;
        EXPECT_EQ(heard[i].result.State, pastHold ? InputState::Hold : InputState::None) << i;
    }
    EXPECT_EQ(heard.back().result.State, InputState::Hold);
}

TEST_F(InputHandlerTest, HoldThenMoveBecomesMovedAndStaysMoved) {
    events().PushMouseDown({500, 500});
    // The first step delivers the press and the other 24 take the hold to about 0.4 s, well past
    // the 0.25 s limit.
    Step(25);
    ASSERT_EQ(heard.back().result.State, InputState::Hold);
    events().PushMouseMove({500, 650});
    Step();
    EXPECT_EQ(heard.back().result.State, InputState::Moved);
    // Coming back inside the threshold does not undo it.
    events().PushMouseMove({500, 500});
    Step();
    EXPECT_EQ(heard.back().result.State, InputState::Moved);
    // The next press starts over.
    events().PushMouseUp({500, 500});
    // Release and press are queued for the same frame. The release is handled first and the press
    // last, so the final record is a new press with its state cleared.
    events().PushMouseDown({10, 10});
    Step();
    EXPECT_EQ(heard.back().kind, 'd');
    EXPECT_EQ(heard.back().result.State, InputState::None);
}

TEST_F(InputHandlerTest, TheMoveThresholdIsAFractionOfTheWidthOnBothAxes) {
    // The offset is measured as a straight-line distance and must exceed the threshold. (70, 70)
    // is about 99.0 px and stays None, while (71, 71) is about 100.4 px and counts as Moved.
    // Exactly 100 px is not enough.
    struct Case {
        glm::vec2 offset;
        InputState expected;
    };
    // Threshold 0.1 × 1000 px wide = 100 px, whichever way; the screen is twice as tall as wide.
    const Case cases[] = {
        {{100, 0}, InputState::None},  {{101, 0}, InputState::Moved},  {{0, 100}, InputState::None},
        {{0, 101}, InputState::Moved}, {{0, -101}, InputState::Moved}, {{70, 70}, InputState::None},
        {{71, 71}, InputState::Moved},
    };
    for (const Case& c : cases) {
        heard.clear();
        events().PushMouseDown({400, 800});
        Step();
        events().PushMouseMove(glm::vec2(400, 800) + c.offset);
        Step();
        ASSERT_EQ(Kinds(), "dm");
        EXPECT_EQ(heard.back().result.State, c.expected) << c.offset.x << "," << c.offset.y;
        // Ends the gesture so that the next case starts with a fresh press. The release heard here
        // is dropped by the clear at the top of the loop.
        events().PushMouseUp(glm::vec2(400, 800) + c.offset);
        Step();
    }
}

TEST_F(InputHandlerTest, EventsBelongToTheirWorld) {
    engine::World other;
    int heardElsewhere = 0;
    // The handler and the input both live in the fixture's world, so this connection to a second
    // world must stay silent.
    auto connection = InputHandler::OnDown(other).Connect([&](InputResult) { ++heardElsewhere; });
    events().PushMouseDown({1, 1});
    Step();
    EXPECT_EQ(Kinds(), "d");
    EXPECT_EQ(heardElsewhere, 0);
}

// A full-screen advert from the world's ad network, shown and closed on request.
class InputUnderAdvertTest : public InputHandlerTest {
protected:
    // Initialising comes before loading, with frames run after both, so the advert is ready when a
    // test starts. Zero latencies keep that wait to a few frames.
    InputUnderAdvertTest() {
        world.Emplace<engine::AdNetwork>(world);
        auto& config = ads().Config();
        config.initializeLatency = 0.0f;
        config.loadLatency = 0.0f;
        config.countdown = 0.2f;
        ads().SetSdkKey("key");
        ads().InitializeSdk();
        Step();
        ads().LoadInterstitial("unit");
        Step(2);
        EXPECT_TRUE(ads().IsInterstitialReady("unit"));
    }
    engine::AdNetwork& ads() { return world.Get<engine::AdNetwork>(); }
    void ShowAdvert() {
        ads().ShowInterstitial("unit");
        // A fatal failure here leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(ads().IsFullScreenAdShowing());
    }
    void CloseAdvert() {
        // Waits out the 0.2 s countdown before asking the panel to close.
        StepSeconds(0.3);
        ASSERT_NE(ads().ShownPanel(), nullptr);
        ads().ShownPanel()->Close();
        ASSERT_FALSE(ads().IsFullScreenAdShowing());
    }
};

TEST_F(InputUnderAdvertTest, APressMadeOnTheAdvertNeverReachesGameplayEvenAfterItCloses) {
    ShowAdvert();
    events().PushMouseDown({100, 100});
    Step();
    events().PushMouseMove({300, 300});
    Step();
    CloseAdvert();  // the finger is still down when the advert goes
    // Three frames with the finger down and no advert showing. A handler that looked only at the
    // current frame would start dragging here, so the press has to be remembered as belonging to
    // the advert.
    Step(3);
    events().PushMouseUp({300, 300});
    Step();
    EXPECT_EQ(Kinds(), "");

    // The next press is the game's again.
    events().PushMouseDown({500, 500});
    Step();
    events().PushMouseUp({500, 500});
    Step();
    EXPECT_EQ(Kinds(), "du");
    EXPECT_EQ(heard[0].result.Position.Down, glm::vec3(500, 500, 0));
}

// Only the drags are held back. The release must still arrive, or listeners that saw the press
// would be left in an unfinished gesture.
TEST_F(InputUnderAdvertTest, AGestureBegunBeforeTheAdvertGetsNoDragsWhileItIsUpButStillEnds) {
    events().PushMouseDown({100, 100});
    Step();
    events().PushMouseMove({120, 120});
    Step();
    ShowAdvert();
    events().PushMouseMove({400, 400});
    Step(3);
    events().PushMouseUp({400, 400});
    Step();
    // The single m is the move made before the advert. The three steps under it add none, although
    // the pointer moved far.
    EXPECT_EQ(Kinds(), "dmu");
    EXPECT_TRUE(ads().IsFullScreenAdShowing());

    // A press and release in one frame on the advert is swallowed as a whole.
    events().PushMouseDown({200, 200});
    events().PushMouseUp({200, 200});
    Step(2);
    EXPECT_EQ(Kinds(), "dmu");
}

}  // namespace
