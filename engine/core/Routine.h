#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FramePool.h"

namespace engine {

class Component;
class Time;
class RoutineScheduler;
struct RoutineState;

// What a routine can wait for. A wait is never over in the frame it began, so a routine resumes at the
// earliest in the next frame (after that frame's updates).
struct NextFrame {};
struct WaitSeconds {
    double seconds = 0.0;  // game (scaled) time
};
struct WaitRealSeconds {
    double seconds = 0.0;  // real time, unaffected by slow motion
};
// A condition's callable is built inside the co_await expression, and GCC 12 destroys such temporaries
// twice: a capture with a destructor (a Ref, a string, a shared pointer) is freed twice. So conditions
// may only capture what needs no destructor: `this`, pointers, references.
template <class F>
concept RoutineCondition = std::is_invocable_r_v<bool, F&> && std::is_trivially_destructible_v<F>;

struct WaitUntil {
    std::function<bool()> condition;
    WaitUntil() = default;
    template <RoutineCondition F>
    WaitUntil(F f) : condition(std::move(f)) {}  // NOLINT(google-explicit-constructor): WaitUntil{lambda}
};
struct WaitWhile {
    std::function<bool()> condition;
    WaitWhile() = default;
    template <RoutineCondition F>
    WaitWhile(F f) : condition(std::move(f)) {}  // NOLINT(google-explicit-constructor): WaitWhile{lambda}
};

// Names a started routine; reads as not running once it finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* scheduler, std::uint32_t slot, std::uint32_t generation)
        : scheduler_(scheduler), slot_(slot), generation_(generation) {}
    RoutineScheduler* scheduler_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A coroutine that a component runs: `Routine Blink() { ...; co_await WaitSeconds{1}; ... }`.
// Until started it owns its frame; `co_await OtherRoutine()` runs another to its end in place.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        RoutineState* state;
        bool await_ready() noexcept { return state == nullptr; }
        void await_suspend(std::coroutine_handle<>) noexcept {}
        void await_resume() noexcept {}
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
        ~NestedAwaiter() {
            if (child) {
                child.destroy();
            }
        }
        NestedAwaiter(Handle c) : child(c) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        [[noreturn]] void unhandled_exception() noexcept { std::terminate(); }

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitSeconds wait);
        WaitAwaiter await_transform(WaitRealSeconds wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(RoutineHandle other);
        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter(nested.Release()); }
        // Anything that describes itself as a condition can be awaited directly (`co_await tween;`).
        template <class T>
        requires requires(const T& awaited) {
            { awaited.AsRoutineWait() } -> std::same_as<WaitUntil>;
        }
        WaitAwaiter await_transform(const T& awaited) { return await_transform(awaited.AsRoutineWait()); }

        static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
        static void operator delete(void* pointer, std::size_t size) noexcept {
            FramePool::Free(pointer, size);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) {
                handle_.destroy();
            }
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    bool IsValid() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, nullptr); }
    Handle handle_;
};

enum class WaitKind : std::uint8_t { None, Frame, GameTime, RealTime, Until, While, Other };

struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // innermost running frame of a nested stack
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    std::int64_t waitFrame = 0;
    double deadline = 0.0;
    std::function<bool()> condition;
    RoutineHandle other;
    std::uint32_t generation = 0;
    bool active = false;
    bool running = false;
    bool stopRequested = false;
};

// A running routine as the inspector lists it: what it waits for and, for timed waits, how long yet.
struct RoutineInfo {
    WaitKind wait = WaitKind::None;
    double secondsLeft = 0.0;
};

// Runs every started routine: new ones at once up to their first wait, the rest once per frame when
// their wait is over. Owners are components; a routine never outlives the component that runs it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    // Resumes the routines whose wait is over; called once per frame after the updates.
    void Tick();

    bool IsRunning(const RoutineHandle& handle) const;
    std::size_t ActiveCount() const;
    // The routines `owner` runs now.
    void ListOwnedBy(const Component& owner, std::vector<RoutineInfo>& out) const;
    const Time& GetTime() const { return time_; }

private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    bool IsDue(RoutineState& state);

    // States made with the scheduler: a routine started in play takes one without allocating.
    static constexpr std::uint32_t PreparedStates = 256;

    const Time& time_;
    std::deque<RoutineState> states_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;
    bool compactPending_ = false;
};

}  // namespace engine
