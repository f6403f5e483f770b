#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Key.h"

namespace engine {

class World;

// The primary pointer and the keys as of this frame, updated from the world's InputEvents at the start of
// every frame (FramePhase::Input). The primary pointer is the first finger that touched while no finger
// was down, followed until it lifts; with no finger on the screen it is the left mouse button. Other
// fingers and buttons are ignored. The screen's size is the platform's (engine::Screen), not kept here. A
// press and a release that both arrive within one frame are both seen: PointerWentDown() and PointerWentUp()
// are true together and PointerHeld() is false.
class Input {
public:
    explicit Input(World& world);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The queue the platform (or a test) pushes raw events into.
    InputEvents& Events() { return events_; }

    bool PointerWentDown() const { return wentDown_; }
    bool PointerHeld() const { return held_; }
    bool PointerWentUp() const { return wentUp_; }
    // Last known position of the primary pointer, screen pixels, origin bottom-left.
    glm::vec2 PointerPosition() const { return position_; }

    bool KeyWentDown(Key key) const { return Flags(key) & WentDownFlag; }
    bool KeyHeld(Key key) const { return Flags(key) & HeldFlag; }
    bool KeyWentUp(Key key) const { return Flags(key) & WentUpFlag; }

    // Applies the queued events; the world calls it at the start of each frame.
    void Update();

private:
    enum : std::uint8_t { HeldFlag = 1, WentDownFlag = 2, WentUpFlag = 4 };
    enum class Owner : std::uint8_t { None, Mouse, Touch };

    std::uint8_t Flags(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    void ApplyPointer(const InputEvent& event);
    void ApplyKey(const InputEvent& event);

    InputEvents events_;
    std::vector<InputEvent> batch_;
    ScopedConnection phase_;
    bool wentDown_ = false;
    bool held_ = false;
    bool wentUp_ = false;
    glm::vec2 position_{0.0f};
    Owner owner_ = Owner::None;
    std::int64_t finger_ = 0;
    int fingersDown_ = 0;
    std::array<std::uint8_t, static_cast<std::size_t>(Key::Count)> keys_{};
};

}  // namespace engine
