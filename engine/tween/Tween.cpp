/*
 * Implements the chained calls on tween and sequence handles by finding the record behind slot and
 * generation and editing it in place. Nothing plays here: setters write fields that the player
 * reads later, while kill, restart and sequence building go to the owning Tweens by slot. A bare
 * slot carries no generation, so those paths test IsActive first. Loops, delay and speed are
 * locked once a record has begun or is nested; ease, clock, links and callbacks stay open.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Lifetime.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Settings change only records that live and have not started; controls ignore inner tweens of a sequence.
#define LONGSHOT_TWEEN_RECORD(r)                                                     \
    TweenRecord* r = owner_ != nullptr ? owner_->Find(slot_, generation_) : nullptr; \
    if (r == nullptr) {                                                              \
        return self();                                                               \
    }

template <class Self>
bool TweenControl<Self>::IsActive() const {
    return owner_ != nullptr && owner_->Find(slot_, generation_) != nullptr;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    const TweenRecord* r = owner_ != nullptr ? owner_->Find(slot_, generation_) : nullptr;
    return r != nullptr && !r->paused;
}

template <class Self>
float TweenControl<Self>::Duration() const {
    // Until a speed-based tween begins, duration still holds its speed; TweenPlayer::Capture turns
    // it into seconds.
    const TweenRecord* r = owner_ != nullptr ? owner_->Find(slot_, generation_) : nullptr;
    if (r == nullptr) {
        return 0.0f;
    }
    return r->kind == TweenKind::Sequence ? r->sequenceLength : r->duration;
}

template <class Self>
float TweenControl<Self>::Elapsed() const {
    const TweenRecord* r = owner_ != nullptr ? owner_->Find(slot_, generation_) : nullptr;
    return r != nullptr ? r->position : 0.0f;
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease) {
    // Works in mid-play too: the player reads the ease at each render, so the value may jump.
    LONGSHOT_TWEEN_RECORD(r)
    r->ease = ease;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int loops, LoopType type) {
    LONGSHOT_TWEEN_RECORD(r)
    if (!r->begun && !r->nested) {
        // Zero means one loop and anything below -1 becomes -1, so the player sees a positive
        // count or -1 for endless.
        r->loops = loops == 0 ? 1 : std::max(-1, loops);
        r->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    LONGSHOT_TWEEN_RECORD(r)
    if (!r->begun && !r->nested) {
        r->delay = r->delayLeft = std::max(0.0f, seconds);
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(TweenTime time) {
    LONGSHOT_TWEEN_RECORD(r)
    r->realTime = time == TweenTime::Real;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetSpeedBased(bool speedBased) {
    LONGSHOT_TWEEN_RECORD(r)
    if (!r->begun && !r->nested) {
        r->speedBased = speedBased;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
    LONGSHOT_TWEEN_RECORD(r)
    if (!r->begun) {
        // Unlike loops and delay, this stays open to nested tweens until they begin, because
        // Capture reads it at that moment.
        r->relative = relative;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::From() {
    LONGSHOT_TWEEN_RECORD(r)
    if (!r->begun) {
        // Capture swaps start and end by this flag when the tween begins.
        r->from = true;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetLink(const Trackable& life) {
    LONGSHOT_TWEEN_RECORD(r)
    r->link = TweenLife{life.Registry(), life.Handle()};
    if (r->link.registry == nullptr) {
        // Without a registry there is no life to watch, so any earlier link is dropped.
        r->link = {};
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(const Trackable& target) {
    LONGSHOT_TWEEN_RECORD(r)
    if (r->transform == nullptr) {
        // targetKey keeps just the address for comparing; target tells whether the object still
        // lives.
        r->targetKey = &target;
        r->target =
            target.Registry() != nullptr ? TweenLife{target.Registry(), target.Handle()} : TweenLife{};
    } else {
        // Transform tweens keep their transform as the target; the object becomes a link.
        r->link = target.Registry() != nullptr ? TweenLife{target.Registry(), target.Handle()} : TweenLife{};
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnStart(std::function<void()> callback) {
    LONGSHOT_TWEEN_RECORD(r)
    r->onStart = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnUpdate(std::function<void()> callback) {
    LONGSHOT_TWEEN_RECORD(r)
    r->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> callback) {
    LONGSHOT_TWEEN_RECORD(r)
    r->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnKill(std::function<void()> callback) {
    LONGSHOT_TWEEN_RECORD(r)
    r->onKill = std::move(callback);
    return self();
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    if (IsActive()) {
        owner_->KillSlot(slot_, complete);
    }
}

template <class Self>
void TweenControl<Self>::Pause() {
    // A nested tween is moved by its sequence's timeline, so pausing it alone is refused.
    if (TweenRecord* r = owner_ != nullptr ? owner_->Find(slot_, generation_) : nullptr;
        r != nullptr && !r->nested) {
        r->paused = true;
    }
}

template <class Self>
void TweenControl<Self>::Play() {
    if (TweenRecord* r = owner_ != nullptr ? owner_->Find(slot_, generation_) : nullptr; r != nullptr) {
        r->paused = false;
    }
}

template <class Self>
void TweenControl<Self>::Restart() {
    if (IsActive()) {
        owner_->RestartSlot(slot_);
    }
}

#undef LONGSHOT_TWEEN_RECORD

// The member bodies live in this source file, so both handle types are instantiated here; another
// Self would compile elsewhere but fail to link.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

Sequence& Sequence::Append(Tween tween) {
    if (IsActive() && tween.IsActive()) {
        // The tween's slot is used with this sequence's owner, so both handles must come from the
        // same Tweens. In a sequence 2 seconds long, the new tween starts at 2.
        owner_->AddToSequence(slot_, tween.slot_, owner_->Record(slot_).sequenceLength, true);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (IsActive() && tween.IsActive()) {
        // AppendInterval does not move lastInsertAt, so a Join after an interval still lines up
        // with the earlier tween, not with the end of the gap.
        owner_->AddToSequence(slot_, tween.slot_, owner_->Record(slot_).lastInsertAt, true);
    }
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (IsActive() && tween.IsActive()) {
        owner_->AddToSequence(slot_, tween.slot_, time, true);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // With the length at 2, an interval of 0.5 puts the next Append at 2.5. Negative seconds count
    // as zero, and a sequence that has begun ignores the call.
    if (IsActive() && !owner_->Record(slot_).begun) {
        owner_->Record(slot_).sequenceLength += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (IsActive()) {
        // The time is read now, so later appends do not move the callback.
        owner_->AddCallback(slot_, owner_->Record(slot_).sequenceLength, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (IsActive()) {
        owner_->AddCallback(slot_, time, std::move(callback));
    }
    return *this;
}

}  // namespace engine
