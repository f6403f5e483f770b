/*
 * Turns a position in seconds into values on transforms, floats and colors, and moves sequence
 * timelines. Begin comes first, where Capture fixes start and end; PlayAt then uses Resolve to
 * find loop and fraction and renders them. For a sequence, PlayAt leads to PlaySequence and
 * MoveTimeline, which play the items through PlayAt again, so nesting is recursion. The outermost
 * slot travels along as root, because a callback may kill it and the walk must then stop.
 * References to records are held across callbacks, so records must keep their addresses.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

glm::vec4 ToVector(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
Color ToColor(const glm::vec4& v) {
    return {v.x, v.y, v.z, v.w};
}
glm::vec4 ToVector(const glm::vec3& v) {
    return {v, 0.0f};
}

// A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
// rounding from pushing acos out of range. A quarter turn has a dot of about 0.707, which acos
// makes 45 degrees, doubled to 90.
float AngleDegrees(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace

// With length 2 and 3 loops, position 5 gives loop 2 at t 0.5. Position 6 is caught by the end
// test as loop 2 at t 1, where the division would say loop 3 at t 0. An endless tween of positive
// length is not done at any position.
LoopPoint TweenPlayer::Resolve(const TweenRecord& record, float position, float length) {
    LoopPoint point;
    const int loops = record.loops;
    if (length <= 0.0f) {
        // Nothing to play: straight to the end of the last loop (an endless one ends at its first).
        point.loop = loops > 0 ? loops - 1 : 0;
        point.t = 1.0f;
        point.done = true;
    } else if (loops > 0 && position >= length * static_cast<float>(loops)) {
        point.loop = loops - 1;
        point.t = 1.0f;
        point.done = true;
    } else {
        const float clamped = std::max(0.0f, position);
        point.loop = static_cast<int>(std::floor(clamped / length));
        point.t = std::clamp((clamped - length * static_cast<float>(point.loop)) / length, 0.0f, 1.0f);
    }
    // Odd loops run backwards, so a yoyo of 2 loops ends at t 0, on its start value.
    if (record.loopType == LoopType::Yoyo && (point.loop & 1) != 0) {
        point.t = 1.0f - point.t;
    }
    return point;
}

// Must run once per record: it overwrites end with the resolved value, so a second call would add
// a relative offset again.
void TweenPlayer::Capture(TweenRecord& r) {
    glm::vec4 current{0.0f};
    glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    switch (r.kind) {
        case TweenKind::Move:
            current = ToVector(r.transform->Position());
            break;
        case TweenKind::LocalMove:
            current = ToVector(r.transform->LocalPosition());
            break;
        case TweenKind::LocalScale:
            current = ToVector(r.transform->LocalScale());
            break;
        case TweenKind::Rotate:
        case TweenKind::LocalRotate:
            currentRotation =
                r.kind == TweenKind::Rotate ? r.transform->Rotation() : r.transform->LocalRotation();
            current = ToVector(Transform::ToEuler(currentRotation));
            break;
        case TweenKind::Float:
            current.x = r.getFloat ? r.getFloat() : 0.0f;
            break;
        case TweenKind::Color:
            current = r.getColor ? ToVector(r.getColor()) : glm::vec4(1.0f);
            break;
        case TweenKind::Callback:
        case TweenKind::Sequence:
            return;
    }
    // `end` holds the value the tween was made with until now.
    glm::vec4 given = r.end;
    if (r.alphaOnly) {
        given = glm::vec4(glm::vec3(current), r.relative ? current.w + given.w : given.w);
    } else if (r.relative) {
        given = current + given;
    }
    // With from set, a current 3 and a given 10 run from 10 to 3.
    r.start = r.from ? given : current;
    r.end = r.from ? current : given;
    // Rotations are kept twice, as angles in start and end and as quaternions here; Render picks
    // one by rotate mode.
    if (r.kind == TweenKind::Rotate || r.kind == TweenKind::LocalRotate) {
        glm::quat target = r.endRotation;
        if (r.relative) {
            // A relative turn keeps its angles, so a full turn is not lost to the shortest way.
            target =
                r.quaternionTarget ? currentRotation * r.endRotation : Transform::Euler(glm::vec3(given));
            if (!r.quaternionTarget) {
                r.rotateMode = RotateMode::Beyond360;
            }
        } else if (!r.quaternionTarget) {
            target = Transform::Euler(glm::vec3(given));
        }
        r.startRotation = r.from ? target : currentRotation;
        r.endRotation = r.from ? currentRotation : target;
    }
    if (r.speedBased) {
        float distance = glm::length(r.end - r.start);
        if ((r.kind == TweenKind::Rotate || r.kind == TweenKind::LocalRotate) &&
            r.rotateMode == RotateMode::Fast) {
            // Angle differences would overstate the short way: from 350 to 10 degrees is a turn of
            // 20, not 340.
            distance = AngleDegrees(r.startRotation, r.endRotation);
        }
        // duration held the speed until now: 10 units at 5 per second take 2 seconds. A speed of
        // zero or less gives length zero, which Resolve finishes at once.
        r.duration = r.duration > 0.0f ? distance / r.duration : 0.0f;
        r.speedBased = false;
    }
}

void TweenPlayer::Begin(std::uint32_t slot) {
    TweenRecord& r = tweens_.Record(slot);
    // Set before onStart runs, so settings locked at the start are already refused inside that
    // callback.
    r.begun = true;
    Capture(r);
    if (r.onStart) {
        r.onStart();
    }
}

void TweenPlayer::Render(TweenRecord& r, const LoopPoint& point) {
    const float e = Evaluate(r.ease, point.t);
    glm::vec4 value = r.start + (r.end - r.start) * e;
    if (r.loopType == LoopType::Incremental) {
        // From 0 to 10, loop 2 at e 0.5 gives 5 plus 20, so 25.
        value += (r.end - r.start) * static_cast<float>(point.loop);
    }
    switch (r.kind) {
        case TweenKind::Move:
            r.transform->SetPosition(glm::vec3(value));
            break;
        case TweenKind::LocalMove:
            r.transform->SetLocalPosition(glm::vec3(value));
            break;
        case TweenKind::LocalScale:
            r.transform->SetLocalScale(glm::vec3(value));
            break;
        case TweenKind::Rotate:
        case TweenKind::LocalRotate: {
            glm::quat rotation;
            // Interpolating angles keeps full turns: 0 to 720 spins twice, while slerp between
            // those two equal rotations would stand still.
            if (r.rotateMode == RotateMode::Beyond360 && !r.quaternionTarget) {
                rotation = Transform::Euler(glm::vec3(value));
            } else {
                rotation = glm::normalize(glm::slerp(r.startRotation, r.endRotation, e));
                if (r.loopType == LoopType::Incremental && point.loop > 0) {
                    // step turns start into end, so applying it once per finished loop makes each
                    // loop begin where the last one ended.
                    const glm::quat step = r.endRotation * glm::inverse(r.startRotation);
                    for (int i = 0; i < point.loop; ++i) {
                        rotation = step * rotation;
                    }
                }
            }
            if (r.kind == TweenKind::Rotate) {
                r.transform->SetRotation(rotation);
            } else {
                r.transform->SetLocalRotation(rotation);
            }
            break;
        }
        case TweenKind::Float:
            if (r.setFloat) {
                r.setFloat(value.x);
            }
            break;
        case TweenKind::Color:
            if (r.setColor) {
                r.setColor(ToColor(value));
            }
            break;
        case TweenKind::Callback:
        case TweenKind::Sequence:
            break;
    }
}

bool TweenPlayer::PlayAt(std::uint32_t slot, float position, std::uint32_t root) {
    TweenRecord& r = tweens_.Record(slot);
    if (r.kind == TweenKind::Sequence) {
        const LoopPoint point = Resolve(r, position, r.sequenceLength);
        PlaySequence(slot, point, root);
        return point.done;
    }
    const LoopPoint point = Resolve(r, position, r.duration);
    Render(r, point);
    return point.done;
}

bool TweenPlayer::RootAlive(std::uint32_t root) const {
    return tweens_.Record(root).alive;
}

void TweenPlayer::PlaySequence(std::uint32_t slot, const LoopPoint& point, std::uint32_t root) {
    TweenRecord& r = tweens_.Record(slot);
    const float length = r.sequenceLength;
    float u = point.t;
    if (r.ease != Ease::Linear) {
        // Eased as a whole; inner tweens cannot play outside their span, so overshoot is clipped.
        u = std::clamp(Evaluate(r.ease, u), 0.0f, 1.0f);
    }
    // The loop being left is played to its turn first, so items near it are not skipped. With
    // length 2, a linear yoyo going from 1.8 to 2.4 moves to 2, then back to 1.6.
    if (point.loop != r.loopAt) {
        if (r.loopType == LoopType::Yoyo) {
            // The turn happened at the end (into an odd loop) or at the start (into an even one).
            MoveTimeline(slot, (point.loop & 1) != 0 ? length : 0.0f, root);
        } else {
            MoveTimeline(slot, length, root);
            if (!RootAlive(root)) {
                return;
            }
            Rewind(slot, root);
        }
        // Must follow Rewind, which resets loopAt to 0; otherwise the next call would see a loop
        // change again.
        r.loopAt = point.loop;
        if (!RootAlive(root)) {
            return;
        }
    }
    MoveTimeline(slot, u * length, root);
}

void TweenPlayer::MoveTimeline(std::uint32_t slot, float time, std::uint32_t root) {
    TweenRecord& r = tweens_.Record(slot);
    const bool forward = time >= r.timelineAt;
    r.timelineAt = time;
    const std::size_t count = r.items.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Going backward reverses the order, so when two items drive the same property the earlier
        // one writes last.
        const SequenceItem item = r.items[forward ? k : count - 1 - k];
        TweenRecord& child = tweens_.Record(item.slot);
        const float span = child.Span();
        if (forward) {
            if (time < item.at) {
                continue;
            }
            const float local = std::min(time - item.at, span);
            const bool first = !child.reached;
            if (first) {
                child.reached = true;
                // An item begins when the timeline reaches it, so it captures what earlier items
                // left behind. begun survives loops, so later passes reuse those values and skip
                // onStart.
                if (!child.begun) {
                    Begin(item.slot);
                    if (!RootAlive(root)) {
                        return;
                    }
                }
            }
            // A newly reached item is drawn even when local equals its stored position, as at 0.
            // After that an unchanged position is skipped, so a finished item stops writing its
            // target and calling onUpdate.
            if (first || local != child.position) {
                child.position = local;
                PlayAt(item.slot, local, root);
                if (child.onUpdate && RootAlive(root)) {
                    child.onUpdate();
                }
                if (!RootAlive(root)) {
                    return;
                }
            }
            if (local >= span && !child.completeCalled) {
                child.completeCalled = true;
                if (child.onComplete) {
                    child.onComplete();
                    if (!RootAlive(root)) {
                        return;
                    }
                }
            }
        } else {
            if (!child.reached) {
                continue;
            }
            // Clamping to 0 writes the start value when the timeline passes back over the item's
            // start. This branch calls neither the item's onUpdate nor its onComplete.
            const float local = std::clamp(time - item.at, 0.0f, span);
            if (local != child.position) {
                child.position = local;
                PlayAt(item.slot, local, root);
                if (!RootAlive(root)) {
                    return;
                }
            }
            if (local < span) {
                child.completeCalled = false;
            }
            if (time < item.at) {
                child.reached = false;
            }
        }
    }
}

void TweenPlayer::Rewind(std::uint32_t sequence, std::uint32_t root) {
    TweenRecord& r = tweens_.Record(sequence);
    // Last to first, so the earliest item's start value is the one left on a shared property.
    for (std::size_t k = r.items.size(); k-- > 0;) {
        const std::uint32_t slot = r.items[k].slot;
        TweenRecord& child = tweens_.Record(slot);
        // An item not reached may have no captured start yet, so it is not drawn.
        if (child.reached && child.position != 0.0f) {
            child.position = 0.0f;
            PlayAt(slot, 0.0f, root);
            if (!RootAlive(root)) {
                return;
            }
        }
        if (child.kind == TweenKind::Sequence) {
            // Drawing a nested sequence at 0 leaves its items that start at 0 marked as reached,
            // so its own flags are reset too.
            Rewind(slot, root);
        }
        child.reached = false;
        child.completeCalled = false;
    }
    r.timelineAt = 0.0f;
    r.loopAt = 0;
}

// The recursion lets one dead target or link at any depth count for the whole sequence.
bool TweenPlayer::AnyLifeDead(std::uint32_t slot) {
    const TweenRecord& r = tweens_.Record(slot);
    if (r.target.Dead() || r.link.Dead()) {
        return true;
    }
    if (r.kind == TweenKind::Sequence) {
        for (const SequenceItem& item : r.items) {
            if (AnyLifeDead(item.slot)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace engine
