#pragma once

#include <glm/glm.hpp>

#include "engine/input/InputEvents.h"

namespace app {

// The bot's one finger on the screen: it goes down, moves and lifts through the same input queue a real
// touch goes through, and stays on the screen.
class BotFinger {
public:
    BotFinger(engine::InputEvents& events, glm::vec2 screenSize) : events_(events), screen_(screenSize) {}

    bool Down() const { return down_; }
    glm::vec2 Position() const { return position_; }
    void SetScreenSize(glm::vec2 size) { screen_ = size; }

    void Press(glm::vec2 at) {
        position_ = Clamp(at);
        down_ = true;
        events_.PushTouchDown(Id, position_);
    }
    // Moves by `delta` as far as the screen allows; false when an edge stopped it.
    bool MoveBy(glm::vec2 delta) {
        const glm::vec2 wanted = position_ + delta;
        const glm::vec2 to = Clamp(wanted);
        if (to != position_) {
            position_ = to;
            events_.PushTouchMove(Id, position_);
        }
        return to == wanted;
    }
    void Lift() {
        if (down_) {
            events_.PushTouchUp(Id, position_);
            down_ = false;
        }
    }

private:
    static constexpr std::int64_t Id = 0;
    static constexpr float Margin = 4.0f;

    glm::vec2 Clamp(glm::vec2 at) const { return glm::clamp(at, glm::vec2(Margin), screen_ - Margin); }

    engine::InputEvents& events_;
    glm::vec2 screen_;
    glm::vec2 position_{0.0f};
    bool down_ = false;
};

}  // namespace app
