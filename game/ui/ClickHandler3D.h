#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A tap on a 3D object with a collider: the primary pointer goes down on the object (or a child's
// collider) and comes up on it again within `clickMaxTime` seconds of game time. The main camera's ray
// through the pointer decides what the pointer is on; a press that slides off or lingers is no tap.
class ClickHandler3D : public engine::Component {
public:
    static constexpr const char* TypeName = "ClickHandler3D";

    // Designer: a press held this long or longer is not a click.
    float clickMaxTime = 0.3f;

    void Reflect(engine::Fields& fields) override;

    // The listeners of a click, in the order they were added.
    engine::Event<>& clickHandler() { return _clickHandler; }
    void AddHandler(std::function<void()> action);
    void ResetHandlers();
    // Forgets a press in progress.
    void Reset() { _isPressed = false; }

    bool IsPressed() const { return _isPressed; }

    // What the pointer handlers do; public so a caller that already knows the pointer is on the object
    // can pass the press on.
    void PointerDown();
    void PointerUp();

protected:
    void OnUpdate() override;
    void OnDisable() override { Reset(); }

private:
    // The main camera's ray through the pointer meets this object or one of its children first.
    bool PointerIsOnObject() const;
    double Now() const;

    engine::Signal<> _clickHandler{"ClickHandler3D.clickHandler"};
    std::vector<engine::ScopedConnection> _listeners;
    bool _isPressed = false;
    double _pressedTime = 0.0;
};

}  // namespace game
