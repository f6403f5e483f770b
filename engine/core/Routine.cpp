/*
 * Runs coroutines for components in steps, one stretch between waits at a time. Awaiting a wait
 * object writes its kind, its deadline or condition and the current frame into the routine's
 * RoutineState; Tick later tests that record and resumes leaf, the innermost frame. Awaiting
 * another Routine moves leaf into the child, and the child's end moves it back. A slot stays
 * listed in active_ after its routine ends and returns to free_ only in the sweep that closes
 * Tick.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    return scheduler_ != nullptr && scheduler_->IsRunning(*this);
}

// Reached when a routine's body has ended. A nested routine transfers straight to its parent; a
// root has none, so the no-op coroutine gives control back to Resume, which then sees root.done().
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& promise = handle.promise();
    if (promise.parent) {
        // Back to the routine that awaited this one, in the same frame.
        promise.state->leaf = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

// The child shares its parent's state, so a wait deep in a nest is recorded where IsDue looks for
// it and Resume continues the child, not the root. Returning the child starts it at once.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.state = parent.promise().state;
    promise.parent = parent;
    if (promise.state != nullptr) {
        promise.state->leaf = child;
    }
    return child;
}

namespace {

// Records the frame the wait began in, which IsDue needs to hold the routine until a later one.
// With a null state the awaiter reports ready and the co_await goes straight on.
Routine::WaitAwaiter SetWait(RoutineState* state, WaitKind kind) {
    if (state != nullptr) {
        state->wait = kind;
        state->waitFrame = state->scheduler->GetTime().FrameCount();
    }
    return Routine::WaitAwaiter{state};
}

}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return SetWait(state, WaitKind::Frame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
    if (state != nullptr) {
        // An absolute time: a wait of 1.5 begun at game time 10.0 is due at 11.5.
        state->deadline = state->scheduler->GetTime().GameTime() + wait.seconds;
    }
    return SetWait(state, WaitKind::GameTime);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds wait) {
    if (state != nullptr) {
        state->deadline = state->scheduler->GetTime().RealTime() + wait.seconds;
    }
    return SetWait(state, WaitKind::RealTime);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    if (state != nullptr) {
        // The callable moves into the state because it is called again on later frames, long after
        // the co_await argument is gone. Resume clears it.
        state->condition = std::move(wait.condition);
    }
    return SetWait(state, WaitKind::Until);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    if (state != nullptr) {
        state->condition = std::move(wait.condition);
    }
    return SetWait(state, WaitKind::While);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
    if (state != nullptr) {
        state->other = other;
    }
    return SetWait(state, WaitKind::Other);
}

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {
    // Handed out lowest slot first, as fresh ones would be.
    states_.resize(PreparedStates);
    free_.reserve(PreparedStates);
    active_.reserve(PreparedStates);
    for (std::uint32_t slot = PreparedStates; slot-- > 0;) {
        free_.push_back(slot);
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (RoutineState& state : states_) {
        // Destroying the root is enough: nested frames belong to the NestedAwaiter objects inside
        // their parents' frames and go with them.
        if (state.active && state.root) {
            state.root.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(states_.size());
        // Growing a deque at its end leaves references to its elements valid, which the state
        // pointers held by promises depend on.
        states_.emplace_back();
    }
    RoutineState& state = states_[slot];
    state.scheduler = this;
    state.root = routine.Release();
    state.leaf = state.root;
    state.owner = &owner;
    state.wait = WaitKind::None;
    state.active = true;
    state.running = false;
    state.stopRequested = false;
    // Start and Finish each add one: a slot's first routine runs as generation 1, ends at 2, and
    // the next runs as 3, so the first handle no longer matches.
    state.generation += 1;
    // Must be set before the first resume, or the routine's waits would find a null state and be
    // skipped.
    state.root.promise().state = &state;
    active_.push_back(slot);
    const RoutineHandle handle(this, slot, state.generation);
    // A new routine runs at once, up to its first wait.
    Resume(state);
    return handle;
}

// The old wait is cleared first, because the routine records its next one while it runs. The end
// is judged by root, since a finished leaf only returns to its parent.
void RoutineScheduler::Resume(RoutineState& state) {
    state.wait = WaitKind::None;
    state.condition = nullptr;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    if (state.stopRequested || state.root.done()) {
        Finish(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (!state.active) {
        return;
    }
    if (state.running) {
        // Stopped from inside itself: the frame is destroyed once it suspends.
        state.stopRequested = true;
        return;
    }
    // The state is fully closed before the frame is destroyed, since destructors of the frame's
    // locals may call back into the scheduler. Taking root out first keeps it from being destroyed
    // twice.
    state.active = false;
    state.condition = nullptr;
    state.owner = nullptr;
    Routine::Handle root = std::exchange(state.root, nullptr);
    state.leaf = nullptr;
    state.generation += 1;
    compactPending_ = true;
    if (root) {
        root.destroy();
    }
}

// A routine that stopped itself still reads as running until it suspends.
bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    if (handle.scheduler_ != this || handle.slot_ >= states_.size()) {
        return false;
    }
    const RoutineState& state = states_[handle.slot_];
    return state.active && state.generation == handle.generation_;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) {
        Finish(states_[handle.slot_]);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    // By index: a destroyed frame's locals may start other routines.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        RoutineState& state = states_[active_[i]];
        if (state.active && state.owner == &owner) {
            Finish(state);
        }
    }
}

bool RoutineScheduler::IsDue(RoutineState& state) {
    const std::int64_t frame = time_.FrameCount();
    if (frame <= state.waitFrame) {
        return false;
    }
    switch (state.wait) {
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
        case WaitKind::GameTime:
            // The small margin absorbs rounding in the clock: 11.4999999995 counts as having
            // reached 11.5.
            return time_.GameTime() + 1e-9 >= state.deadline;
        case WaitKind::RealTime:
            return time_.RealTime() + 1e-9 >= state.deadline;
        case WaitKind::Until:
            // An empty condition ends the wait instead of being called.
            return !state.condition || state.condition();
        case WaitKind::While:
            return !state.condition || !state.condition();
        case WaitKind::Other:
            return !state.other.IsRunning();
    }
    return true;
}

void RoutineScheduler::Tick() {
    // Routines started during the tick already ran up to their first wait.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = states_[active_[i]];
        if (!state.active) {
            continue;
        }
        if (state.owner == nullptr || !state.owner->IsAlive()) {
            Finish(state);
            continue;
        }
        if (IsDue(state)) {
            Resume(state);
        }
    }
    // Sweeping after the loop keeps the indices steady while routines run, and a slot can't be
    // reused while it is still listed.
    if (compactPending_) {
        compactPending_ = false;
        std::erase_if(active_, [this](std::uint32_t slot) {
            if (!states_[slot].active) {
                free_.push_back(slot);
                return true;
            }
            return false;
        });
    }
}

std::size_t RoutineScheduler::ActiveCount() const {
    // Ended routines stay in active_ until the next sweep, so its size would count too many.
    return static_cast<std::size_t>(std::count_if(
        active_.begin(), active_.end(), [this](std::uint32_t slot) { return states_[slot].active; }));
}

void RoutineScheduler::ListOwnedBy(const Component& owner, std::vector<RoutineInfo>& out) const {
    for (const std::uint32_t slot : active_) {
        const RoutineState& state = states_[slot];
        if (!state.active || state.owner != &owner) {
            continue;
        }
        RoutineInfo info{state.wait, 0.0};
        if (state.wait == WaitKind::GameTime) {
            // Clamped, because a deadline may already have passed while the routine still waits
            // for the next Tick.
            info.secondsLeft = std::max(0.0, state.deadline - time_.GameTime());
        } else if (state.wait == WaitKind::RealTime) {
            info.secondsLeft = std::max(0.0, state.deadline - time_.RealTime());
        }
        out.push_back(info);
    }
}

}  // namespace engine
