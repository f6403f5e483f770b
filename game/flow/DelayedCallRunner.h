#pragma once

#include <functional>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/Empty.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

// What a delayed call waits for before it runs; the default (a plain next frame) is the empty delay.
using DelayInstruction = std::variant<engine::NextFrame, engine::WaitSeconds, engine::WaitRealSeconds,
                                      engine::WaitUntil, engine::WaitWhile>;

// Delayed calls for code that is not a component itself (states, plain services). The routines run on a
// host object of the active scene, made when first needed and made again after the scene was replaced.
// One per world: DelayedCallRunner::Of(world).
class DelayedCallRunner {
public:
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;
    static constexpr const char* HostName = "DelayedCallRunner";

    explicit DelayedCallRunner(engine::World& world) : _world(&world) {}

    static DelayedCallRunner& Of(engine::World& world);

    // Waits `delay` once, then calls `toCall` if it is set. A zero or empty delay runs it next frame.
    engine::RoutineHandle DelayedCall(DelayInstruction delay, std::function<void()> toCall);

    // The current host object, if it still exists.
    engine::SceneObject* Host() const;

private:
    Empty& EnsureHost();

    engine::World* _world;
    engine::Ref<Empty> _host;
};

}  // namespace game
