/*
 * Runs routines for code that has no component of its own. OnCreate puts the runner in a slot kept
 * per world, Instance reads that slot, and Wait and Run pass their routine to the component's
 * StartRoutine.
 */
#include "game/flow/RoutineRunner.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {
namespace {

struct CurrentRoutineRunner {
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;
    engine::Ref<RoutineRunner> instance;
};

}  // namespace

RoutineRunner* RoutineRunner::Instance(engine::World& world) {
    return world.ClassWide<CurrentRoutineRunner>().instance.Get();
}

void RoutineRunner::OnCreate() {
    GetWorld().ClassWide<CurrentRoutineRunner>().instance = this;
}

void RoutineRunner::OnDestroy() {
    auto& current = GetWorld().ClassWide<CurrentRoutineRunner>().instance;
    // If runner A is created and then B, the slot holds B, so destroying A must leave it alone.
    if (current.Raw() == this) {
        current = nullptr;
    }
}

engine::Routine RoutineRunner::WaitResult(float delay, std::function<void()> action) {
    // The action is taken by value, so the coroutine keeps its own copy alive across the wait.
    co_await engine::WaitSeconds{delay};
    if (action) {
        action();
    }
}

engine::RoutineHandle RoutineRunner::Wait(float delay, std::function<void()> action) {
    return StartRoutine(WaitResult(delay, std::move(action)));
}

engine::RoutineHandle RoutineRunner::Run(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

void RoutineRunner::Stop(engine::RoutineHandle routine) {
    StopRoutine(routine);
}

}  // namespace game
