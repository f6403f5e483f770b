/*
 * Keyframed bone animation with timed events: how a clip is read from content, checked, and
 * sampled into a pose. Reading takes the clip's own fields first and then the curves and events,
 * whose readers reach back through `owner` for the length they check times against. For playback,
 * ClipTime turns a normalized time into seconds, and SampleCurve uses those to blend the keys of
 * one bone. Sampling searches the keys by halving, so it relies on the increasing order that the
 * reader demands.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/NameHash.h"

namespace engine {

// functionHash is not a field of the content. AddEvent and the reader of the event list each work
// it out from `function`, so code that changes the name later must renew the hash too.
void AnimationEvent::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, time, {0.0, 3600.0});
    LONGSHOT_FIELD(fields, function);
    LONGSHOT_FIELD(fields, floatParameter);
    LONGSHOT_FIELD(fields, intParameter);
    LONGSHOT_FIELD(fields, stringParameter);
}

void Vec3Key::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, time, {0.0, 3600.0});
    LONGSHOT_FIELD(fields, value);
}

void RotationKey::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, time, {0.0, 3600.0});
    LONGSHOT_FIELD(fields, value);
}

void BoneCurve::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, path);
    LONGSHOT_FIELD(fields, position);
    LONGSHOT_FIELD(fields, rotation);
    LONGSHOT_FIELD(fields, scale);
}

// A bit for each channel that has keys: a curve with position and scale keys but no rotation gives
// PositionChannel | ScaleChannel. 0 means a curve without keys, which the reader reports.
unsigned char BoneCurve::Channels() const {
    return static_cast<unsigned char>((position.empty() ? 0 : PositionChannel) |
                                      (rotation.empty() ? 0 : RotationChannel) |
                                      (scale.empty() ? 0 : ScaleChannel));
}

AnimationClip::AnimationClip() {
    // The lists are read by FieldTraits functions that are handed just the list, so this pointer
    // is their way to the clip's length.
    curves_.owner = this;
    events_.owner = this;
}

void AnimationClip::Reflect(Fields& fields) {
    // The length comes first: curves and events are checked against it.
    LONGSHOT_FIELD(fields, length, {0.001, 3600.0});
    LONGSHOT_FIELD(fields, loop);
    LONGSHOT_FIELD(fields, interpolation);
    fields("curves", curves_);
    fields("events", events_);
}

// Keeps the list sorted by time. upper_bound puts an event behind those of the same time: one at
// 0.5 s added to 0.2, 0.5 and 0.9 lands at index 2. The time is not checked against the length
// here, as it is for events from content.
void AnimationClip::AddEvent(AnimationEvent event) {
    event.functionHash = StringToHash(event.function);
    auto at = std::upper_bound(events_.items.begin(), events_.items.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.items.insert(at, std::move(event));
}

float AnimationClip::ClipTime(float normalizedTime) const {
    // An infinite time would turn into NaN in the looping branch (infinity minus infinity), so
    // anything not finite plays the start.
    if (!std::isfinite(normalizedTime)) {
        return 0.0f;
    }
    // For a clip of 2 s, 1.25 gives 0.5 s when looping and 2 s when not. floor rounds down, so
    // negative times wrap as well: -0.25 gives 1.5 s. A looping clip at exactly 1 is back at 0.
    if (loop) {
        return (normalizedTime - std::floor(normalizedTime)) * length;
    }
    return std::clamp(normalizedTime, 0.0f, 1.0f) * length;
}

namespace {

// The pair of keys around `time` and how far between them it lies (0 before the first, 1 after the last).
template <class Key>
float Locate(const std::vector<Key>& keys, float time, std::size_t& from, std::size_t& to) {
    // Finds the first key later than `time`. `keys` must not be empty, since the callers read
    // keys[from] whatever comes back; SampleCurve sees to that.
    auto upper =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (upper == keys.begin()) {
        from = to = 0;
        return 0.0f;
    }
    // At or past the last key both indices name it, so the blend yields that key's value whatever
    // the fraction is.
    if (upper == keys.end()) {
        from = to = keys.size() - 1;
        return 0.0f;
    }
    // With keys at 0.5 and 1.5 s, a time of 0.75 s gives from 0, to 1 and a fraction of 0.25. Keys
    // in order have a positive span here; the test below guards the division if they are not.
    to = static_cast<std::size_t>(upper - keys.begin());
    from = to - 1;
    const float span = keys[to].time - keys[from].time;
    return span > 0.0f ? (time - keys[from].time) / span : 1.0f;
}

glm::vec3 SampleVec3(const std::vector<Vec3Key>& keys, float time, ClipInterpolation mode) {
    std::size_t from = 0;
    std::size_t to = 0;
    const float t = Locate(keys, time, from, to);
    // Holds the earlier key's value until the next key's time is reached.
    if (mode == ClipInterpolation::Step) {
        return keys[from].value;
    }
    return glm::mix(keys[from].value, keys[to].value, t);
}

glm::quat SampleRotation(const std::vector<RotationKey>& keys, float time, ClipInterpolation mode) {
    std::size_t from = 0;
    std::size_t to = 0;
    const float t = Locate(keys, time, from, to);
    if (mode == ClipInterpolation::Step) {
        return keys[from].value;
    }
    return glm::slerp(keys[from].value, keys[to].value, t);  // takes the shorter way round
}

// Reports every bad key and goes on, so one load shows all the mistakes. Each Enter needs its
// Leave, or later errors would carry the wrong path. Two keys at the same time count as out of
// order.
template <class Key>
void CheckKeys(const std::vector<Key>& keys, const char* channel, float length, FieldReader& r) {
    r.Enter(channel);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The small tolerance admits a key meant to lie right at the end whose time was rounded a
        // little upwards.
        if (keys[i].time > length + 1e-5f) {
            r.Enter(i);
            r.Enter("time");
            r.Error("key at " + std::to_string(keys[i].time) + " s lies past the clip's length of " +
                    std::to_string(length) + " s");
            r.Leave();
            r.Leave();
        } else if (i > 0 && keys[i].time <= keys[i - 1].time) {
            r.Enter(i);
            r.Enter("time");
            r.Error("keys must be in increasing time order");
            r.Leave();
            r.Leave();
        }
    }
    r.Leave();
}

}  // namespace

// Writes just the channels that have keys and leaves the rest of `pose` as the caller passed it,
// so the caller must fill in a base pose first. `time` is in seconds, and `index` is not checked.
void AnimationClip::SampleCurve(std::size_t index, float time, BonePose& pose) const {
    const BoneCurve& curve = curves_.items[index];
    if (!curve.position.empty()) {
        pose.position = SampleVec3(curve.position, time, interpolation);
    }
    if (!curve.rotation.empty()) {
        pose.rotation = SampleRotation(curve.rotation, time, interpolation);
    }
    if (!curve.scale.empty()) {
        pose.scale = SampleVec3(curve.scale, time, interpolation);
    }
}

void FieldTraits<ClipCurves>::Read(const nlohmann::json& j, ClipCurves& v, FieldReader& r,
                                   const FieldLimits& limits) {
    FieldTraits<std::vector<BoneCurve>>::Read(j, v.items, r, limits);
    // Without an owner the limit is 3600 s, the same as the upper bound of the length field.
    const float length = v.owner != nullptr ? v.owner->length : 3600.0f;
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        const BoneCurve& curve = v.items[i];
        r.Enter(i);
        if (curve.Channels() == 0) {
            r.Error("a curve needs position, rotation or scale keys");
        }
        // Looks back at earlier curves only, so a duplicate is reported once, at the later curve:
        // with the same path at 0 and 2, the error is at 2 and names curves/0.
        for (std::size_t k = 0; k < i; ++k) {
            if (v.items[k].path == curve.path) {
                r.Enter("path");
                r.Error("bone '" + curve.path + "' already has a curve (curves/" + std::to_string(k) + ")");
                r.Leave();
                break;
            }
        }
        CheckKeys(curve.position, "position", length, r);
        CheckKeys(curve.rotation, "rotation", length, r);
        CheckKeys(curve.scale, "scale", length, r);
        r.Leave();
    }
}

void FieldTraits<ClipEvents>::Read(const nlohmann::json& j, ClipEvents& v, FieldReader& r,
                                   const FieldLimits& limits) {
    FieldTraits<std::vector<AnimationEvent>>::Read(j, v.items, r, limits);
    const float length = v.owner != nullptr ? v.owner->length : 3600.0f;
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        AnimationEvent& event = v.items[i];
        r.Enter(i);
        if (event.function.empty()) {
            r.Enter("function");
            r.Error("an event needs the name of the operation it calls");
            r.Leave();
        }
        if (event.time > length + 1e-5f) {
            r.Enter("time");
            r.Error("event at " + std::to_string(event.time) + " s lies past the clip's length of " +
                    std::to_string(length) + " s");
            r.Leave();
        }
        // Hashed here for events from content, even if an error was reported above.
        event.functionHash = StringToHash(event.function);
        r.Leave();
    }
    // Sorted after the checks, so the indices in the errors match the order in the content. Being
    // stable, it keeps events of equal time as written, which agrees with AddEvent. Unlike keys,
    // events may be listed in any order.
    std::stable_sort(v.items.begin(), v.items.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace engine
