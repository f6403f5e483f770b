/*
 * Runs a callback after one wait, as a coroutine started on an Empty component in the active
 * scene. DelayedCall first makes sure that this host exists, then hands it the routine and returns
 * the handle.
 */
#include "game/flow/DelayedCallRunner.h"

#include <utility>

#include "engine/core/World.h"
#include "game/foundation/Empty.h"

namespace game {
namespace {

// Both parameters are taken by value so that they live in the coroutine's own frame and outlast
// the caller during the wait.
engine::Routine CallAfter(DelayInstruction delay, std::function<void()> toCall) {
    // The case numbers are positions in DelayInstruction: WaitSeconds is 1, WaitWhile is 4, and
    // NextFrame, at 0, takes the default. Reordering the variant without the cases would make
    // std::get throw.
    switch (delay.index()) {
        case 1:
            co_await std::get<engine::WaitSeconds>(delay);
            break;
        case 2:
            co_await std::get<engine::WaitRealSeconds>(delay);
            break;
        case 3:
            co_await std::move(std::get<engine::WaitUntil>(delay));
            break;
        case 4:
            co_await std::move(std::get<engine::WaitWhile>(delay));
            break;
        default:
            co_await engine::NextFrame{};
            break;
    }
    if (toCall) {
        toCall();
    }
}

}  // namespace

DelayedCallRunner& DelayedCallRunner::Of(engine::World& world) {
    return world.ClassWide<DelayedCallRunner>();
}

engine::SceneObject* DelayedCallRunner::Host() const {
    Empty* host = _host.Get();
    return host != nullptr ? &host->Object() : nullptr;
}

Empty& DelayedCallRunner::EnsureHost() {
    // The reference stops resolving once the host is gone, which is what triggers a new one.
    if (Empty* host = _host.Get()) {
        return *host;
    }
    // Gone with the previous scene (or never made): a fresh one, first among the roots.
    engine::SceneObject& object = _world->ActiveScene().CreateObject(HostName);
    object.GetTransform().SetAsFirstSibling();
    Empty* host = object.AddComponent<Empty>();
    _host = host;
    return *host;
}

engine::RoutineHandle DelayedCallRunner::DelayedCall(DelayInstruction delay, std::function<void()> toCall) {
    return EnsureHost().StartRoutine(CallAfter(std::move(delay), std::move(toCall)));
}

}  // namespace game
