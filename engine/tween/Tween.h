#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/tween/Easing.h"

namespace engine {

class Tweens;
class Trackable;

// What a finished loop does next: start over, run back the other way, or carry on from where it ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };
// Which clock drives a tween: game time (slowed by the time scale) or real time.
enum class TweenTime : std::uint8_t { Game, Real };
// Euler rotations: the shortest way to the target, or the angles themselves (more than a turn allowed).
enum class RotateMode : std::uint8_t { Fast, Beyond360 };

template <>
struct EnumNames<LoopType> {
    static constexpr std::pair<LoopType, const char*> values[] = {
        {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}};
};

// The shared controls of a tween or sequence handle. A handle names its tween by slot and generation, so it
// is safe to keep after the tween died: every call on a dead handle does nothing and reads as inactive.
template <class Self>
class TweenControl {
public:
    bool IsActive() const;
    // Active, not paused (a delay still counts as playing).
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    // One loop's length in seconds (for speed-based tweens, known once the tween started).
    float Duration() const;
    // Seconds played since the delay ended, over all loops.
    float Elapsed() const;

    // Settings: give them before the tween first updates (the next tween phase).
    Self& SetEase(Ease ease);
    // loops < 0 repeats for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetDelay(float seconds);
    Self& SetUpdate(TweenTime time);
    // The duration becomes a speed: units (or degrees) per second.
    Self& SetSpeedBased(bool speedBased = true);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    // Runs from the given end value back to the value the target has when the tween starts.
    Self& From();
    // Binds the tween to an object's life: it dies with it, quietly, without calling anything.
    Self& SetLink(const Trackable& life);
    // Also makes the object a target for Tweens::Kill(target).
    Self& SetTarget(const Trackable& target);

    // Callbacks are set once; each replaces the previous one.
    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

    // Ends the tween; with `complete` it first jumps to its end and calls its completion.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // Back to the start (delay included) and playing.
    void Restart();

    // `co_await tween;` in a routine waits until the tween completed or died.
    WaitUntil AsRoutineWait() const {
        const Self self = *static_cast<const Self*>(this);
        return WaitUntil{[self] { return !self.IsActive(); }};
    }

    bool operator==(const TweenControl&) const = default;

protected:
    friend class Tweens;
    TweenControl() = default;
    TweenControl(Tweens* owner, std::uint32_t slot, std::uint32_t generation)
        : owner_(owner), slot_(slot), generation_(generation) {}
    Self& self() { return *static_cast<Self*>(this); }

    Tweens* owner_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

class Tween : public TweenControl<Tween> {
public:
    Tween() = default;

private:
    friend class Tweens;
    template <class>
    friend class TweenControl;
    friend class Sequence;
    Tween(Tweens* owner, std::uint32_t slot, std::uint32_t generation)
        : TweenControl(owner, slot, generation) {}
};

// Tweens laid out on one timeline and played as one. Add to it before it first updates; a tween added to a
// sequence is played by it and controlled through it.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    // Any sequence handle is also a tween handle (for nesting, storing and waiting).
    operator Tween() const { return Tween(owner_, slot_, generation_); }

    // After everything added so far.
    Sequence& Append(Tween tween);
    // At the same start time as the last tween appended or inserted.
    Sequence& Join(Tween tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend class Tweens;
    Sequence(Tweens* owner, std::uint32_t slot, std::uint32_t generation)
        : TweenControl(owner, slot, generation) {}
};

}  // namespace engine
