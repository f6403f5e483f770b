#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class World;
class Timers;

// A subscription to a timer. Disposing it before the timer fires means it never fires; disposing it from
// inside its own callback is fine. Safe to keep after the timer ended or the subscription was reused.
class TimerHandle {
public:
    TimerHandle() = default;
    void Dispose();
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // The timer dies with `life` (a component or scene object), without calling anything.
    TimerHandle& BindTo(const Trackable& life);
    bool operator==(const TimerHandle&) const = default;

private:
    friend class Timers;
    TimerHandle(Timers* owner, std::uint32_t slot, std::uint32_t generation)
        : owner_(owner), slot_(slot), generation_(generation) {}
    Timers* owner_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// One-shot, repeating and per-frame timers as disposable subscriptions. They fire in the tween phase of a
// frame (after updates and routines), at the earliest in the frame after they were made, on game time unless
// told real time. A repeating timer keeps its rhythm: a long frame fires it once per period that passed.
class Timers {
public:
    explicit Timers(World& world);
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    TimerHandle After(double seconds, std::function<void()> callback, TweenTime time = TweenTime::Game);
    // Every `period` seconds, the first time after `firstDelay` (one period when negative).
    TimerHandle Every(double period, std::function<void()> callback, TweenTime time = TweenTime::Game,
                      double firstDelay = -1.0);
    TimerHandle EveryFrame(std::function<void()> callback);

    void DisposeAll();
    std::size_t ActiveCount() const { return activeCount_; }

    // Fires what is due; the world calls it once a frame.
    void Tick();

private:
    friend class TimerHandle;
    enum class Kind : std::uint8_t { Once, Repeat, Frame };
    struct Entry {
        std::uint32_t generation = 0;
        bool alive = false;
        Kind kind = Kind::Once;
        TweenTime time = TweenTime::Game;
        double due = 0.0;
        double period = 0.0;
        std::int64_t madeInFrame = 0;
        TweenLife life;
        std::function<void()> callback;
    };

    TimerHandle Make(Kind kind, double due, double period, TweenTime time, std::function<void()> callback);
    Entry* Find(std::uint32_t slot, std::uint32_t generation);
    void End(std::uint32_t slot);
    double Now(TweenTime time) const;

    World* world_;
    static constexpr std::uint32_t PreparedEntries = 64;
    std::deque<Entry> entries_;  // stable: callbacks may add timers while firing
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> live_;
    std::vector<std::uint32_t> ended_;
    std::size_t activeCount_ = 0;
    bool ticking_ = false;
};

}  // namespace engine
