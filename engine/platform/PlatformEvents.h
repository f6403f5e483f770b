#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

// A pointer or key event as the window saw it, kept raw for the input system to interpret.
// Positions are drawable pixels with the origin bottom-left; keys carry the platform's key code and the
// game key it maps to (Unknown for keys the game does not read).
struct PlatformEvent {
    enum class Kind : std::uint8_t { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };

    Kind kind = Kind::PointerMove;
    bool touch = false;
    // A mouse event the platform made up from a touch; the touch itself arrives too, so it is dropped.
    bool fromTouch = false;
    // Mouse: the button (1 left, 2 middle, 3 right; 0 for a move). Touch: the finger id.
    std::int64_t id = 0;
    glm::vec2 position{0.0f};
    std::int32_t keyCode = 0;
    Key key = Key::Unknown;
    bool repeat = false;
};

// Filled by the event pump, emptied by whoever consumes input. Bounded so that nobody reading it never
// turns into a leak: the oldest events go first.
class PlatformEvents {
public:
    static constexpr std::size_t Capacity = 1024;

    void Push(const PlatformEvent& event) {
        if (events_.size() >= Capacity) {
            events_.erase(events_.begin());
        }
        events_.push_back(event);
    }
    bool Empty() const { return events_.empty(); }
    std::size_t Size() const { return events_.size(); }
    // What is queued, oldest first; Clear() keeps the capacity for the next frame.
    const std::vector<PlatformEvent>& Pending() const { return events_; }
    void Clear() { events_.clear(); }
    // Hands over everything queued so far, oldest first; `out` is cleared first.
    void Drain(std::vector<PlatformEvent>& out) {
        out.clear();
        out.swap(events_);
    }

private:
    std::vector<PlatformEvent> events_;
};

}  // namespace engine
