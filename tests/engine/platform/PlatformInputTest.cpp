/*
 * Checks the path of a raw platform event into the game's input state: events are pushed into a
 * PlatformEvents queue, ForwardToInput filters and converts them into the input queue, and a world
 * step turns that queue into pressed, held and released answers. The filter is tested first on its
 * own, by draining the queue, and then through a whole world. The screen size, with its starting
 * value and lower limit, is tested separately.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/PlatformInput.h"
#include "engine/platform/Screen.h"
#include "support/WorldFixture.h"

namespace {

using engine::InputEvent;
using engine::Key;
using engine::PlatformEvent;

// A mouse event that the platform made up from a touch has touch false and fromTouch true, and the
// second flag is what gets it dropped.
PlatformEvent Pointer(PlatformEvent::Kind kind, bool touch, std::int64_t id, glm::vec2 at,
                      bool fromTouch = false) {
    PlatformEvent e;
    e.kind = kind;
    e.touch = touch;
    e.id = id;
    e.position = at;
    e.fromTouch = fromTouch;
    return e;
}

PlatformEvent KeyEvent(PlatformEvent::Kind kind, Key key, bool repeat = false) {
    PlatformEvent e;
    e.kind = kind;
    e.key = key;
    e.repeat = repeat;
    return e;
}

TEST(PlatformInputTest, ForwardsPointersAndKeysInOrderAndDropsWhatTheGameMustNotSee) {
    using K = PlatformEvent::Kind;
    engine::PlatformEvents raw;
    raw.Push(Pointer(K::PointerDown, false, 1, {10, 20}));
    // This touch moves without having gone down before. It is still passed on, as forwarding
    // judges each event by itself and does not pair presses with releases.
    raw.Push(Pointer(K::PointerMove, true, 7, {30, 40}));
    raw.Push(Pointer(K::PointerDown, false, 1, {30, 40}, true));  // made up from the touch: dropped
    raw.Push(KeyEvent(K::KeyDown, Key::F2));
    raw.Push(KeyEvent(K::KeyDown, Key::F2, true));  // key repeat: dropped
    raw.Push(KeyEvent(K::KeyDown, Key::Unknown));   // a key the game does not read: dropped
    raw.Push(KeyEvent(K::KeyUp, Key::F2));
    raw.Push(Pointer(K::PointerUp, true, 7, {31, 41}));

    engine::InputEvents queue;
    engine::ForwardToInput(raw, queue);
    EXPECT_TRUE(raw.Empty()) << "everything is handed over";
    std::vector<InputEvent> got;
    queue.Drain(got);

    const struct {
        InputEvent::Kind kind;
        InputEvent::Source source;
        std::int64_t id;
        glm::vec2 position;
        Key key;
    } expected[] = {
        {InputEvent::Kind::PointerDown, InputEvent::Source::Mouse, 1, {10, 20}, Key::Unknown},
        {InputEvent::Kind::PointerMove, InputEvent::Source::Touch, 7, {30, 40}, Key::Unknown},
        {InputEvent::Kind::KeyDown, InputEvent::Source::Mouse, 0, {0, 0}, Key::F2},
        {InputEvent::Kind::KeyUp, InputEvent::Source::Mouse, 0, {0, 0}, Key::F2},
        {InputEvent::Kind::PointerUp, InputEvent::Source::Touch, 7, {31, 41}, Key::Unknown},
    };
    // Eight events go in and five come out. The count is asserted, so a wrong one ends the test
    // before the loop indexes past the shorter list.
    ASSERT_EQ(got.size(), std::size(expected));
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, expected[i].kind);
        EXPECT_EQ(got[i].key, expected[i].key);
        // Key events carry no pointer, so the source, id and position in their rows are only
        // fillers and are not compared.
        if (got[i].kind != InputEvent::Kind::KeyDown && got[i].kind != InputEvent::Kind::KeyUp) {
            EXPECT_EQ(got[i].source, expected[i].source);
            EXPECT_EQ(got[i].id, expected[i].id);
            EXPECT_EQ(got[i].position, expected[i].position);
        }
    }
}

class PlatformToInputTest : public testing_support::WorldFixture {};

TEST_F(PlatformToInputTest, ATouchWithItsSyntheticMouseTwinIsOnePressAndOneRelease) {
    using K = PlatformEvent::Kind;
    engine::Input& input = world.Get<engine::Input>();
    engine::PlatformEvents raw;
    raw.Push(Pointer(K::PointerDown, true, 3, {100, 200}));
    raw.Push(Pointer(K::PointerDown, false, 1, {100, 200}, true));
    engine::ForwardToInput(raw, input.Events());
    Step();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_TRUE(input.PointerHeld());

    // The twin's release alone must not end the touch.
    raw.Push(Pointer(K::PointerUp, false, 1, {100, 200}, true));
    // The same raw queue is used throughout, since forwarding empties it each time and no earlier
    // event is sent twice.
    engine::ForwardToInput(raw, input.Events());
    Step();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_FALSE(input.PointerWentUp());

    raw.Push(Pointer(K::PointerUp, true, 3, {110, 190}));
    engine::ForwardToInput(raw, input.Events());
    Step();
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_FALSE(input.PointerHeld());
    // The release came at another place than the press, so this shows that the position follows
    // the release event too.
    EXPECT_EQ(input.PointerPosition(), glm::vec2(110, 190));
}

TEST(ScreenTest, StartsAtTheReferenceSizeAndNeverTakesAnEmptySize) {
    engine::Screen screen;
    EXPECT_EQ(screen.Size(), glm::ivec2(1080, 1920));
    screen.SetSize({540, 960});
    EXPECT_EQ(screen.Size(), glm::ivec2(540, 960));
    // Both bad values are raised to 1, the zero as well as the negative one, each axis by itself.
    screen.SetSize({0, -5});
    EXPECT_EQ(screen.Size(), glm::ivec2(1, 1));
}

}  // namespace
