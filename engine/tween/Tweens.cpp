/*
 * Owns the pool of tween records, hands out handles to them and plays them once a frame. Each new
 * record starts as a root in roots_, and one added to a sequence is marked nested and from then on
 * played by that sequence. Update counts down delays, lets TweenPlayer take the start values and
 * apply the position, then calls the callbacks. Retire makes handles stale at once but only queues
 * the record, and the end of the outermost Update clears it and returns its slot to free_. Any
 * callback may kill or add tweens, so `alive` is checked again after each one.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

namespace {

// A null pointer is treated like a dead object. An empty TweenLife would not do for either,
// because having no registry means there is nothing to depend on and the tween would keep running.
TweenLife LifeFrom(const Trackable* trackable) {
    if (trackable == nullptr || !trackable->IsAlive()) {
        // Already dead: bind to a handle that reads as dead, so the tween dies at once.
        static const LifeRegistry none;
        return TweenLife{&none, LifeHandle{}};
    }
    return TweenLife{trackable->Registry(), trackable->Handle()};
}

}  // namespace

Tweens::Tweens(World& world) : world_(&world) {
    world.Phase(FramePhase::Tweens).Subscribe(this, &Tweens::Update);
    // Records for as many tweens as a last shot runs at once, made with the world: a record made in play
    // is an allocation in that frame. Handed out lowest slot first, as fresh ones would be.
    records_.resize(PreparedRecords);
    free_.reserve(PreparedRecords);
    roots_.reserve(PreparedRecords);
    for (std::uint32_t slot = PreparedRecords; slot-- > 0;) {
        free_.push_back(slot);
    }
}

Tweens::~Tweens() {
    if (world_ != nullptr) {
        world_->Phase(FramePhase::Tweens).Unsubscribe(this, &Tweens::Update);
    }
}

// A handle to an earlier use of the slot fails on the generation, since both Retire and Acquire
// raise it.
TweenRecord* Tweens::Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= records_.size()) {
        return nullptr;
    }
    TweenRecord& r = records_[slot];
    return r.alive && r.generation == generation ? &r : nullptr;
}

const TweenRecord* Tweens::Find(std::uint32_t slot, std::uint32_t generation) const {
    return const_cast<Tweens*>(this)->Find(slot, generation);
}

std::uint32_t Tweens::Acquire(TweenKind kind, float duration) {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    TweenRecord& r = records_[slot];
    const std::uint32_t generation = r.generation + 1;
    // Reset field by field: the vectors and callbacks keep their storage for the next use.
    r.generation = generation;
    r.alive = true;
    r.paused = r.begun = r.realTime = r.speedBased = r.relative = r.from = r.alphaOnly = false;
    r.nested = r.reached = r.completeCalled = r.quaternionTarget = false;
    r.kind = kind;
    r.loopType = LoopType::Restart;
    r.rotateMode = RotateMode::Fast;
    r.ease = Ease::Linear;
    r.loops = 1;
    r.delay = r.delayLeft = 0.0f;
    // A negative duration becomes zero, so later code can rely on it being at least zero.
    r.duration = std::max(0.0f, duration);
    r.position = 0.0f;
    r.parent = NoTween;
    r.transform = nullptr;
    r.targetKey = nullptr;
    r.target = {};
    r.link = {};
    r.start = r.end = glm::vec4(0.0f);
    r.startRotation = r.endRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    r.items.clear();
    r.sequenceLength = r.lastInsertAt = r.timelineAt = 0.0f;
    r.loopAt = 0;
    // Even a tween meant for a sequence is listed here first. AddToSequence marks it nested, and
    // the next sweep in Update takes it out of the list.
    roots_.push_back(slot);
    ++activeCount_;
    return slot;
}

Tween Tweens::TransformTween(TweenKind kind, Transform& transform, const glm::vec4& to, float duration) {
    const std::uint32_t slot = Acquire(kind, duration);
    TweenRecord& r = records_[slot];
    r.transform = &transform;
    // The address is what Kill and ListTargeting compare, while `target` is what lets the tween
    // notice that the object died. Start values are not read here but when the tween begins, so
    // the transform may still move until then.
    r.targetKey = &transform;
    r.target = LifeFrom(LifeOf(&transform));
    r.end = to;
    return HandleOf(slot);
}

Tween Tweens::RotationTween(TweenKind kind, Transform& transform, const glm::vec3& degrees,
                            const glm::quat& to, bool quaternion, RotateMode mode, float duration) {
    Tween tween = TransformTween(kind, transform, glm::vec4(degrees, 0.0f), duration);
    TweenRecord& r = records_[tween.slot_];
    // The goal is kept both as degrees in `end` and as a quaternion in `endRotation`. This flag
    // tells which of the two the caller gave, as the degrees are just zeros for a quaternion
    // target.
    r.quaternionTarget = quaternion;
    r.endRotation = to;
    r.rotateMode = mode;
    return tween;
}

Tween Tweens::Move(Transform& transform, const glm::vec3& to, float duration) {
    return TransformTween(TweenKind::Move, transform, glm::vec4(to, 0.0f), duration);
}
Tween Tweens::LocalMove(Transform& transform, const glm::vec3& to, float duration) {
    return TransformTween(TweenKind::LocalMove, transform, glm::vec4(to, 0.0f), duration);
}
Tween Tweens::Rotate(Transform& transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    return RotationTween(TweenKind::Rotate, transform, degrees, Transform::Euler(degrees), false, mode,
                         duration);
}
Tween Tweens::LocalRotate(Transform& transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    return RotationTween(TweenKind::LocalRotate, transform, degrees, Transform::Euler(degrees), false, mode,
                         duration);
}
Tween Tweens::RotateQuaternion(Transform& transform, const glm::quat& to, float duration) {
    return RotationTween(TweenKind::Rotate, transform, glm::vec3(0.0f), to, true, RotateMode::Fast, duration);
}
Tween Tweens::LocalRotateQuaternion(Transform& transform, const glm::quat& to, float duration) {
    return RotationTween(TweenKind::LocalRotate, transform, glm::vec3(0.0f), to, true, RotateMode::Fast,
                         duration);
}
Tween Tweens::Scale(Transform& transform, const glm::vec3& to, float duration) {
    return TransformTween(TweenKind::LocalScale, transform, glm::vec4(to, 0.0f), duration);
}
Tween Tweens::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, glm::vec3(to), duration);
}

// No target key or life is set here, so Kill by target passes this tween over unless one is given
// to it later. Whatever the getter and setter capture has to stay valid until then.
Tween Tweens::FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to,
                      float duration) {
    const std::uint32_t slot = Acquire(TweenKind::Float, duration);
    TweenRecord& r = records_[slot];
    r.getFloat = std::move(getter);
    r.setFloat = std::move(setter);
    r.end = glm::vec4(to, 0.0f, 0.0f, 0.0f);
    return HandleOf(slot);
}

Tween Tweens::ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter,
                      const Color& to, float duration) {
    const std::uint32_t slot = Acquire(TweenKind::Color, duration);
    TweenRecord& r = records_[slot];
    r.getColor = std::move(getter);
    r.setColor = std::move(setter);
    r.end = glm::vec4(to.r, to.g, to.b, to.a);
    return HandleOf(slot);
}

Tween Tweens::AlphaTo(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
                      float duration) {
    Tween tween = ColorTo(std::move(getter), std::move(setter), Color{0, 0, 0, alpha}, duration);
    // Marks the zero red, green and blue in `end` as fillers and not as a colour to reach.
    records_[tween.slot_].alphaOnly = true;
    return tween;
}

// A tween of zero length whose completion is the callback. Even with no delay the callback does
// not run inside this call, but at the earliest in a later Update.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback) {
    const std::uint32_t slot = Acquire(TweenKind::Callback, 0.0f);
    TweenRecord& r = records_[slot];
    r.delay = r.delayLeft = std::max(0.0f, delay);
    r.onComplete = std::move(callback);
    return HandleOf(slot);
}

Sequence Tweens::MakeSequence() {
    // The duration given is zero because a sequence's length grows in sequenceLength as items are
    // added. Code that needs the length of a root therefore looks at the kind first.
    const std::uint32_t slot = Acquire(TweenKind::Sequence, 0.0f);
    return Sequence(this, slot, records_[slot].generation);
}

bool Tweens::AddToSequence(std::uint32_t sequence, std::uint32_t child, float at, bool placeAfter) {
    TweenRecord& s = records_[sequence];
    // The timeline is fixed once the sequence has begun. A child must be alive, not yet begun and
    // in no other sequence, so that each record has a single player. A refusal changes nothing.
    if (child >= records_.size() || child == sequence || s.begun) {
        return false;
    }
    TweenRecord& c = records_[child];
    if (!c.alive || c.nested || c.begun) {
        return false;
    }
    c.nested = true;
    c.parent = sequence;
    // Only roots are counted as active. Retire skips its own decrement for nested records to
    // match.
    --activeCount_;
    // Inside a timeline a delay is just a later start; speed needs start values the layout cannot know.
    at = std::max(0.0f, at);
    if (placeAfter) {
        // Noted before the child's delay is added, so a tween joined later lines up with the slot
        // on the timeline and not with the delayed start.
        s.lastInsertAt = at;
    }
    at += c.delay;
    c.delay = c.delayLeft = 0.0f;
    c.speedBased = false;
    s.items.push_back(SequenceItem{at, child});
    // With a length of 2, a child placed at 2 with a delay of 0.5, a duration of 1 and two loops
    // starts at 2.5, spans 2 and stretches the sequence to 4.5. A child that ends earlier leaves
    // the length alone.
    s.sequenceLength = std::max(s.sequenceLength, at + c.Span());
    return true;
}

void Tweens::AddCallback(std::uint32_t sequence, float at, std::function<void()> callback) {
    const std::uint32_t slot = Acquire(TweenKind::Callback, 0.0f);
    records_[slot].onComplete = std::move(callback);
    // Passing false keeps lastInsertAt, so a callback does not shift where the next joined tween
    // starts. If the sequence refuses the record, it is retired quietly and the callback never
    // runs.
    if (!AddToSequence(sequence, slot, at, false)) {
        Retire(slot, true);
    }
}

int Tweens::Kill(const Transform& target, bool complete) {
    int killed = 0;
    // Completion and kill callbacks may add tweens, which can reallocate roots_, so the loop uses
    // an index and reads the size each time. A tween added this way for the same target is killed
    // too. Nested tweens are left to their sequence.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        const std::uint32_t slot = roots_[i];
        TweenRecord& r = records_[slot];
        if (r.alive && !r.nested && r.targetKey == &target) {
            KillSlot(slot, complete);
            ++killed;
        }
    }
    return killed;
}

int Tweens::Kill(const Trackable& target, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        const std::uint32_t slot = roots_[i];
        TweenRecord& r = records_[slot];
        // Compares the address of the Trackable, where the other overload compares that of the
        // Transform. The key must have been stored from the same kind of pointer to match.
        if (r.alive && !r.nested && r.targetKey == &target) {
            KillSlot(slot, complete);
            ++killed;
        }
    }
    return killed;
}

// Appends to `out` without clearing it. Inner tweens are not listed, and the length reported is
// that of one loop.
void Tweens::ListTargeting(const std::vector<const void*>& targets, std::vector<TweenInfo>& out) const {
    for (const std::uint32_t slot : roots_) {
        const TweenRecord& r = records_[slot];
        if (r.alive && !r.nested && std::find(targets.begin(), targets.end(), r.targetKey) != targets.end()) {
            out.push_back(TweenInfo{r.kind, r.position,
                                    r.kind == TweenKind::Sequence ? r.sequenceLength : r.duration, r.loops,
                                    r.paused});
        }
    }
}

void Tweens::KillAll(bool complete) {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        KillSlot(roots_[i], complete);
    }
}

void Tweens::KillSlot(std::uint32_t slot, bool complete) {
    TweenRecord& r = records_[slot];
    if (!r.alive || r.nested) {
        return;
    }
    TweenPlayer player(*this);
    // With its object gone there is nothing left to write to, so the tween ends without its final
    // jump, completion or OnKill, even when `complete` is set.
    if (player.AnyLifeDead(slot)) {
        Retire(slot, true);
        return;
    }
    if (complete) {
        // The start values are needed before the tween can be put at its end. Begin also calls
        // OnStart, which may kill the tween, hence the check after it.
        if (!r.begun) {
            player.Begin(slot);
            if (!r.alive) {
                return;
            }
        }
        if (r.loops < 0) {
            // An endless tween completes at the end of the loop it is in.
            const float length = r.kind == TweenKind::Sequence ? r.sequenceLength : r.duration;
            // With a length of 2 and a position of 5, floor(2.5) + 1 gives three loops and an end
            // at 6. A zero length counts as one loop, which avoids the division.
            r.loops = length > 0.0f ? static_cast<int>(std::floor(r.position / length)) + 1 : 1;
        }
        r.delayLeft = 0.0f;
        r.position =
            r.kind == TweenKind::Sequence ? r.sequenceLength * static_cast<float>(r.loops) : r.Span();
        player.PlayAt(slot, r.position, slot);
        // `r` is used again after callbacks that may create tweens, so growing records_ must not
        // move the records already in it.
        if (r.alive && r.onUpdate) {
            r.onUpdate();
        }
        if (r.alive && r.onComplete) {
            r.onComplete();
        }
        if (!r.alive) {
            return;
        }
    }
    Retire(slot, false);
}

void Tweens::RestartSlot(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (!r.alive || r.nested) {
        return;
    }
    TweenPlayer player(*this);
    // A tween that has not begun has changed nothing yet, so resetting its clocks is enough. If
    // its object has died the target is left untouched, and the next Update retires the tween.
    if (r.begun && !player.AnyLifeDead(slot)) {
        if (r.kind == TweenKind::Sequence) {
            player.Rewind(slot, slot);
        } else {
            player.PlayAt(slot, 0.0f, slot);
        }
    }
    // `begun` is not cleared here. The delay runs again, but Update calls Begin only for tweens
    // that have not begun.
    r.position = 0.0f;
    r.delayLeft = r.delay;
    r.paused = false;
}

void Tweens::Retire(std::uint32_t slot, bool quiet) {
    TweenRecord& r = records_[slot];
    if (!r.alive) {
        return;
    }
    // All bookkeeping is done before onKill runs. A callback that kills the same tween again finds
    // it dead and returns, so the slot is queued only once.
    r.alive = false;
    r.generation += 1;
    if (!r.nested) {
        --activeCount_;
    }
    retired_.push_back(slot);
    if (!quiet && r.onKill) {
        r.onKill();
    }
}

void Tweens::FreeTree(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    for (const SequenceItem& item : r.items) {
        TweenRecord& child = records_[item.slot];
        // Inner tweens do not pass through Retire when their sequence ends. They are marked dead
        // here, without OnKill, so that handles to them go stale before the slot is handed out
        // again.
        if (child.alive) {
            child.alive = false;
            child.generation += 1;
        }
        FreeTree(item.slot);
    }
    r.items.clear();
    // Captured objects are let go now, not when the slot is reused.
    r.getFloat = nullptr;
    r.setFloat = nullptr;
    r.getColor = nullptr;
    r.setColor = nullptr;
    r.onStart = nullptr;
    r.onUpdate = nullptr;
    r.onComplete = nullptr;
    r.onKill = nullptr;
    r.transform = nullptr;
    free_.push_back(slot);
}

void Tweens::Update() {
    const Time& time = world_->GetTime();
    Update(time.DeltaTime(), time.UnscaledDeltaTime());
}

void Tweens::Update(float gameDelta, float realDelta) {
    // Counts nested calls, so an Update started from a callback does not free records the outer
    // one is still using.
    ++updating_;
    TweenPlayer player(*this);
    // Tweens started by callbacks during this update play from the next one.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = roots_[i];
        TweenRecord& r = records_[slot];
        if (!r.alive || r.nested || r.paused) {
            continue;
        }
        if (player.AnyLifeDead(slot)) {
            Retire(slot, true);
            continue;
        }
        float dt = r.realTime ? realDelta : gameDelta;
        if (r.delayLeft > 0.0f) {
            r.delayLeft -= dt;
            if (r.delayLeft > 0.0f) {
                continue;
            }
            // The time left over after the delay is played at once.
            dt = -r.delayLeft;
            r.delayLeft = 0.0f;
        }
        if (!r.begun) {
            player.Begin(slot);
            // Checking `alive` without the generation is enough, because no slot returns to free_
            // until the loop has ended.
            if (!r.alive) {
                continue;
            }
        }
        r.position += dt;
        const bool done = player.PlayAt(slot, r.position, slot);
        if (r.alive && r.onUpdate) {
            r.onUpdate();
        }
        // The last step calls onUpdate, then onComplete, then onKill through Retire. If an earlier
        // callback killed the tween, the rest are skipped.
        if (done && r.alive) {
            if (r.onComplete) {
                r.onComplete();
            }
            Retire(slot, false);
        }
    }
    --updating_;
    if (updating_ == 0) {
        // Done before the slots are freed, so a slot that gets reused has no old entry left in
        // roots_ and is not played twice in a frame.
        std::erase_if(roots_,
                      [this](std::uint32_t slot) { return !records_[slot].alive || records_[slot].nested; });
        // Freed only now: a retired record may still be on the stack of a callback above.
        for (std::size_t i = 0; i < retired_.size(); ++i) {
            FreeTree(retired_[i]);
        }
        retired_.clear();
    }
}

}  // namespace engine
