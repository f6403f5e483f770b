#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

struct PointerEventData {
    // Screen pixels, origin bottom-left.
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
};

// Implemented by components that react to the pointer on their UI element. The element hit is the topmost
// raycast-target graphic under the pointer; it and its ancestors are searched for the first object with
// an active handler, and every handler on that object is told. A press goes to that object; the release
// goes to the object that was pressed, wherever the pointer is then; a click follows when it is released
// over the pressed object. As with a finger, the pointer is only over an element while it is down: moving
// off an element while pressed, and every release, tell the element it was over that it exited.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

// A ready-made handler whose notifications scene code can subscribe to.
class PointerEvents : public Component, public PointerHandler {
public:
    Event<PointerEventData>& Down() { return down_; }
    Event<PointerEventData>& Up() { return up_; }
    Event<PointerEventData>& Exit() { return exit_; }
    Event<PointerEventData>& Click() { return click_; }

    void OnPointerDown(const PointerEventData& data) override { down_.Raise(data); }
    void OnPointerUp(const PointerEventData& data) override { up_.Raise(data); }
    void OnPointerExit(const PointerEventData& data) override { exit_.Raise(data); }
    void OnPointerClick(const PointerEventData& data) override { click_.Raise(data); }

private:
    Signal<PointerEventData> down_{"PointerEvents.Down"};
    Signal<PointerEventData> up_{"PointerEvents.Up"};
    Signal<PointerEventData> exit_{"PointerEvents.Exit"};
    Signal<PointerEventData> click_{"PointerEvents.Click"};
};

}  // namespace engine
