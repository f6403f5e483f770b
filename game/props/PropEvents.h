#pragma once

#include "engine/core/Event.h"

namespace engine {
class Component;
}

namespace game {

// What props report to whoever keeps score of a fight (the play recorder): a bullet reached a prop, and a
// prop (a blast, a falling piece) killed units.
class PropEvents {
public:
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;

    engine::Event<engine::Component*>& Shot() { return _shot; }
    engine::Event<int>& Killed() { return _killed; }

    void CallShot(engine::Component* prop) { _shot.Raise(prop); }
    void CallKilled(int kills) { _killed.Raise(kills); }

private:
    engine::Signal<engine::Component*> _shot{"PropEvents.Shot"};
    engine::Signal<int> _killed{"PropEvents.Killed"};
};

}  // namespace game
