#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class World;
}

namespace game {

// A scene component that hosts routines for whoever has no component of its own to run them on.
// The world's current runner is the one created last, while it exists.
class RoutineRunner : public engine::Component {
public:
    static RoutineRunner* Instance(engine::World& world);

    // Waits `delay` seconds of game time, then calls `action` if it is set.
    engine::RoutineHandle Wait(float delay, std::function<void()> action);
    // The same routine, not started yet (hand it to Run, or to a routine that awaits it).
    static engine::Routine WaitResult(float delay, std::function<void()> action);
    engine::RoutineHandle Run(engine::Routine routine);
    // Stops the routine if it is still running; an empty handle does nothing.
    void Stop(engine::RoutineHandle routine);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
