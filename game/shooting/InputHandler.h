#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/shooting/InputResult.h"

namespace engine {
class Fields;
class Input;
class World;
}  // namespace engine

namespace game {

class InputHandler;

// The gesture notifications of one world (one handler per scene raises them).
class InputHandlerEvents {
public:
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;

    engine::Event<InputResult>& OnDown() { return _down; }
    engine::Event<InputResult>& OnDrag() { return _drag; }
    engine::Event<InputResult>& OnUp() { return _up; }

private:
    friend class InputHandler;
    engine::Signal<InputResult> _down{"InputHandler.OnDown"};
    engine::Signal<InputResult> _drag{"InputHandler.OnDrag"};
    engine::Signal<InputResult> _up{"InputHandler.OnUp"};
};

// Turns the primary pointer into press, drag and release gestures. Each frame exactly one of: a press
// (the pointer went down), a drag (it is held, raised also when it did not move) or a release (it went
// up). A press and release within one frame is only a press. While a full-screen advert or the pause
// screen is up the pointer belongs to it: a press made then is not seen, nor its drags and release (even if
// the advert closes first); a gesture begun before the advert gets no drags while it is up but still gets its
// release, so no listener is left waiting for one.
class InputHandler : public engine::Component {
public:
    // Move threshold as a fraction of the screen width, on both axes.
    float startMoveShift = 0.03f;
    // Hold threshold, seconds of game time.
    float startHoldTime = 0.3f;
    // Source of the canvas reference height; without one the default reference height is used.
    engine::Ref<engine::Canvas> scaler;

    void Reflect(engine::Fields& fields) override;

    static engine::Event<InputResult>& OnDown(engine::World& world);
    static engine::Event<InputResult>& OnDrag(engine::World& world);
    static engine::Event<InputResult>& OnUp(engine::World& world);

    const InputResult& Result() const { return _inputResult; }
    float HeightScaleFactor() const { return _heightScaleFactor; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Press(glm::vec2 position, float now);
    void Sample(glm::vec2 position, float now);
    void UpdateState();
    bool IsBlocked() const;

    engine::Input* _input = nullptr;
    InputHandlerEvents* _events = nullptr;
    float _heightScaleFactor = 1.0f;
    InputResult _inputResult;
    // The current press was made while input was blocked.
    bool _gestureBlocked = false;
};

}  // namespace game
