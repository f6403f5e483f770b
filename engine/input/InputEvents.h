#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

// One raw event as the platform saw it. Positions are screen pixels with the origin bottom-left.
struct InputEvent {
    enum class Kind : std::uint8_t { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };
    enum class Source : std::uint8_t { Mouse, Touch };

    Kind kind = Kind::PointerMove;
    Source source = Source::Mouse;
    // Mouse: the button (1 left, 2 middle, 3 right). Touch: the finger id.
    std::int64_t id = 0;
    glm::vec2 position{0.0f};
    Key key = Key::Unknown;
};

// The queue between the platform's event pump and the input state. The pump (or a test, or the bot)
// pushes events as they arrive; Input drains them at the start of each frame, in order.
class InputEvents {
public:
    static constexpr std::int64_t LeftButton = 1;

    void PushMouseDown(glm::vec2 position, std::int64_t button = LeftButton) {
        Push(InputEvent::Kind::PointerDown, InputEvent::Source::Mouse, button, position);
    }
    void PushMouseUp(glm::vec2 position, std::int64_t button = LeftButton) {
        Push(InputEvent::Kind::PointerUp, InputEvent::Source::Mouse, button, position);
    }
    void PushMouseMove(glm::vec2 position) {
        Push(InputEvent::Kind::PointerMove, InputEvent::Source::Mouse, 0, position);
    }
    void PushTouchDown(std::int64_t finger, glm::vec2 position) {
        Push(InputEvent::Kind::PointerDown, InputEvent::Source::Touch, finger, position);
    }
    void PushTouchUp(std::int64_t finger, glm::vec2 position) {
        Push(InputEvent::Kind::PointerUp, InputEvent::Source::Touch, finger, position);
    }
    void PushTouchMove(std::int64_t finger, glm::vec2 position) {
        Push(InputEvent::Kind::PointerMove, InputEvent::Source::Touch, finger, position);
    }
    void PushKeyDown(Key key) { PushKey(InputEvent::Kind::KeyDown, key); }
    void PushKeyUp(Key key) { PushKey(InputEvent::Kind::KeyUp, key); }

    bool Empty() const { return events_.empty(); }
    // Hands over everything queued so far, oldest first; `out` is cleared first and keeps its capacity.
    void Drain(std::vector<InputEvent>& out) {
        out.clear();
        out.swap(events_);
    }

private:
    void Push(InputEvent::Kind kind, InputEvent::Source source, std::int64_t id, glm::vec2 position) {
        InputEvent event;
        event.kind = kind;
        event.source = source;
        event.id = id;
        event.position = position;
        events_.push_back(event);
    }
    void PushKey(InputEvent::Kind kind, Key key) {
        InputEvent event;
        event.kind = kind;
        event.key = key;
        events_.push_back(event);
    }

    std::vector<InputEvent> events_;
};

}  // namespace engine
