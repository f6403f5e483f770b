/*
 * Feeds raw mouse, touch and key events into a queue and checks the state the input offers after a
 * frame. Events pushed between two steps are handled together in the next one, so a test pushes,
 * steps and then reads. Mouse and fingers share a single pointer, and the went-down and went-up
 * answers hold for one frame while held lasts until release.
 */
#include "engine/input/Input.h"
#include "support/WorldFixture.h"

namespace {

class InputTest : public testing_support::WorldFixture {
protected:
    engine::Input& input = world.Get<engine::Input>();
    // Initialised from the member above, so the two must stay in this order.
    engine::InputEvents& events = input.Events();
};

TEST_F(InputTest, PressAndReleaseWithinOneFrameAreBothSeen) {
    events.PushMouseDown({10, 20});
    events.PushMouseUp({30, 40});
    Step();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_TRUE(input.PointerWentUp());
    // Held shows the state after the last event, whereas down and up remember that each happened
    // during the frame.
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));
    Step();
    EXPECT_FALSE(input.PointerWentDown());
    EXPECT_FALSE(input.PointerWentUp());
}

TEST_F(InputTest, PressHoldMoveRelease) {
    events.PushMouseDown({10, 20});
    Step();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_TRUE(input.PointerHeld());
    events.PushMouseMove({15, 25});
    Step();
    EXPECT_FALSE(input.PointerWentDown());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(15, 25));
    events.PushMouseUp({16, 26});
    Step();
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(InputTest, OnlyTheLeftButtonIsThePointer) {
    // The other tests leave the button out, and the default counts as the pointer; button 3 does
    // not.
    events.PushMouseDown({1, 1}, 3);
    Step();
    EXPECT_FALSE(input.PointerWentDown());
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(InputTest, TheFirstFingerIsFollowedUntilItLifts) {
    events.PushTouchDown(7, {100, 100});
    events.PushTouchDown(8, {500, 500});
    events.PushTouchMove(8, {600, 600});
    events.PushMouseDown({900, 900});
    Step();
    EXPECT_TRUE(input.PointerWentDown());
    // Finger 7 landed first, so neither finger 8 nor the mouse press moves the pointer, although
    // they come later in the same frame.
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 100));

    // The second finger lifting does not end the gesture; the first does.
    events.PushTouchUp(8, {600, 600});
    events.PushTouchMove(7, {120, 130});
    Step();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_FALSE(input.PointerWentUp());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(120, 130));
    events.PushTouchUp(7, {125, 135});
    Step();
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(InputTest, ANewFirstFingerWaitsForEveryFingerToLift) {
    events.PushTouchDown(1, {10, 10});
    events.PushTouchDown(2, {20, 20});
    // The pointer's finger is gone, but finger 2 still touches, so the gesture is over without a
    // successor.
    events.PushTouchUp(1, {10, 10});
    Step();
    // Finger 2 was not first and is still down, so it never becomes the pointer.
    events.PushTouchMove(2, {50, 50});
    Step();
    EXPECT_FALSE(input.PointerHeld());
    events.PushTouchUp(2, {50, 50});
    // Finger 2 lifts earlier in the queue, so no finger is down when finger 3 lands, and it can
    // take the pointer within the same frame.
    events.PushTouchDown(3, {70, 70});
    Step();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(70, 70));
}

TEST_F(InputTest, KeysGoDownHoldAndGoUpIgnoringRepeats) {
    events.PushKeyDown(engine::Key::Up);
    Step();
    EXPECT_TRUE(input.KeyWentDown(engine::Key::Up));
    EXPECT_TRUE(input.KeyHeld(engine::Key::Up));
    events.PushKeyDown(engine::Key::Up);  // auto-repeat
    Step();
    // The key was already down, so the repeat does not count as a new press and held simply stays
    // true.
    EXPECT_FALSE(input.KeyWentDown(engine::Key::Up));
    EXPECT_TRUE(input.KeyHeld(engine::Key::Up));
    events.PushKeyUp(engine::Key::Up);
    Step();
    EXPECT_TRUE(input.KeyWentUp(engine::Key::Up));
    EXPECT_FALSE(input.KeyHeld(engine::Key::Up));
    EXPECT_FALSE(input.KeyHeld(engine::Key::Down));
}

}  // namespace
