/*
 * Runs callbacks after a delay, at a steady period or once per frame, driven by the world's Timers
 * phase. A handle holds a slot and a generation, and Find accepts the pair only while that use of
 * the slot is alive. Make takes a slot from free_ and lists it in live_, and End marks it dead and
 * notes it in ended_. Only the close of Tick moves it back to free_, so a slot is not reused while
 * a tick is still walking the list.
 */
#include "engine/tween/Timers.h"

#include <algorithm>

#include "engine/core/Lifetime.h"
#include "engine/core/World.h"

namespace engine {

void TimerHandle::Dispose() {
    if (owner_ != nullptr && owner_->Find(slot_, generation_) != nullptr) {
        owner_->End(slot_);
    }
}

bool TimerHandle::IsActive() const {
    return owner_ != nullptr && owner_->Find(slot_, generation_) != nullptr;
}

TimerHandle& TimerHandle::BindTo(const Trackable& life) {
    if (owner_ != nullptr) {
        if (Timers::Entry* entry = owner_->Find(slot_, generation_)) {
            // Binding again replaces the earlier life. An object without a registry leaves the
            // timer with no life to watch.
            entry->life =
                life.Registry() != nullptr ? TweenLife{life.Registry(), life.Handle()} : TweenLife{};
            if (!life.IsAlive()) {
                owner_->End(slot_);
            }
        }
    }
    return *this;
}

Timers::Timers(World& world) : world_(&world) {
    world.Phase(FramePhase::Timers).Subscribe(this, &Timers::Tick);
    // Entries made with the world, handed out lowest slot first, so a timer started in play allocates none.
    entries_.resize(PreparedEntries);
    free_.reserve(PreparedEntries);
    live_.reserve(PreparedEntries);
    // Pushes 63 down to 0, so pop_back hands out 0 first. Testing before the decrement keeps the
    // unsigned counter from wrapping inside the body.
    for (std::uint32_t slot = PreparedEntries; slot-- > 0;) {
        free_.push_back(slot);
    }
}

Timers::~Timers() {
    world_->Phase(FramePhase::Timers).Unsubscribe(this, &Timers::Tick);
}

double Timers::Now(TweenTime time) const {
    const Time& clock = world_->GetTime();
    return time == TweenTime::Real ? clock.RealTime() : clock.GameTime();
}

TimerHandle Timers::Make(Kind kind, double due, double period, TweenTime time,
                         std::function<void()> callback) {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[slot];
    // End adds one as well, so the first use of a slot has generation 1 and the second has 3. A
    // handle to the first use can never match the second.
    entry.generation += 1;
    entry.alive = true;
    entry.kind = kind;
    entry.time = time;
    // The delay becomes a moment on the chosen clock, and a negative delay counts as zero.
    entry.due = Now(time) + std::max(0.0, due);
    entry.period = period;
    entry.madeInFrame = world_->GetTime().FrameCount();
    entry.life = {};
    entry.callback = std::move(callback);
    live_.push_back(slot);
    ++activeCount_;
    return TimerHandle(this, slot, entry.generation);
}

TimerHandle Timers::After(double seconds, std::function<void()> callback, TweenTime time) {
    return Make(Kind::Once, seconds, 0.0, time, std::move(callback));
}

TimerHandle Timers::Every(double period, std::function<void()> callback, TweenTime time, double firstDelay) {
    // A zero period would fire without end inside one frame.
    period = std::max(period, 1e-4);
    return Make(Kind::Repeat, firstDelay < 0.0 ? period : firstDelay, period, time, std::move(callback));
}

TimerHandle Timers::EveryFrame(std::function<void()> callback) {
    return Make(Kind::Frame, 0.0, 0.0, TweenTime::Game, std::move(callback));
}

Timers::Entry* Timers::Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= entries_.size()) {
        return nullptr;
    }
    Entry& entry = entries_[slot];
    return entry.alive && entry.generation == generation ? &entry : nullptr;
}

void Timers::End(std::uint32_t slot) {
    Entry& entry = entries_[slot];
    if (!entry.alive) {
        return;
    }
    entry.alive = false;
    entry.generation += 1;
    --activeCount_;
    ended_.push_back(slot);
    if (!ticking_) {
        // Not firing: the callback can go now (a running callback is released after the tick).
        entry.callback = nullptr;
    }
}

void Timers::DisposeAll() {
    for (const std::uint32_t slot : live_) {
        End(slot);
    }
}

void Timers::Tick() {
    ticking_ = true;
    const std::int64_t frame = world_->GetTime().FrameCount();
    // Callbacks may add to live_ and reallocate it, hence the index and the count taken
    // beforehand.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = live_[i];
        Entry& entry = entries_[slot];
        if (!entry.alive || frame <= entry.madeInFrame) {
            continue;
        }
        if (entry.life.Dead()) {
            End(slot);
            continue;
        }
        const std::uint32_t generation = entry.generation;
        switch (entry.kind) {
            case Kind::Frame:
                entry.callback();
                break;
            case Kind::Once:
                // The small tolerance lets a timer fire on time when rounding leaves the clock a
                // hair short of `due`.
                if (Now(entry.time) + 1e-9 >= entry.due) {
                    // Ended first, so the callback sees it as done and may start a new one.
                    End(slot);
                    // The callback is still there because End leaves it in place while ticking_ is
                    // set.
                    entry.callback();
                }
                break;
            case Kind::Repeat:
                // Moves on from the old due time, not from now, so no drift builds up. With a
                // period of 0.5, due at 1.0 and the clock at 2.1, it fires three times and is next
                // due at 2.5. A callback that disposes its own timer stops the loop.
                while (entry.alive && entry.generation == generation && Now(entry.time) + 1e-9 >= entry.due) {
                    entry.due += entry.period;
                    entry.callback();
                }
                break;
        }
    }
    ticking_ = false;
    if (!ended_.empty()) {
        std::erase_if(live_, [this](std::uint32_t slot) { return !entries_[slot].alive; });
        for (const std::uint32_t slot : ended_) {
            entries_[slot].callback = nullptr;
            free_.push_back(slot);
        }
        ended_.clear();
    }
}

}  // namespace engine
