#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Lifetime.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// What a tween drives. Transform kinds need no callbacks, so the common case stays cheap.
enum class TweenKind : std::uint8_t {
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    LocalScale,
    Float,
    Color,
    Callback,  // nothing to drive: a delayed call, or a callback inside a sequence
    Sequence,
};

inline constexpr std::uint32_t NoTween = 0xFFFFFFFFu;

// A life a tween depends on; no registry means "no such dependency".
struct TweenLife {
    const LifeRegistry* registry = nullptr;
    LifeHandle handle;
    bool Dead() const { return registry != nullptr && !registry->IsAlive(handle); }
};

// One placement on a sequence's timeline.
struct SequenceItem {
    float at = 0.0f;
    std::uint32_t slot = NoTween;
};

// A pooled tween. Records are reused; their vectors and callbacks keep their storage between uses.
struct TweenRecord {
    std::uint32_t generation = 0;
    bool alive = false;
    bool paused = false;
    bool begun = false;  // start values taken, OnStart called
    bool realTime = false;
    bool speedBased = false;
    bool relative = false;
    bool from = false;
    bool alphaOnly = false;
    bool nested = false;          // played by a sequence, not by the service
    bool reached = false;         // inside a sequence: its span has begun in the current pass
    bool completeCalled = false;  // inside a sequence: OnComplete already called in this pass
    TweenKind kind = TweenKind::Callback;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    Ease ease = Ease::Linear;
    int loops = 1;
    float delay = 0.0f;
    float delayLeft = 0.0f;
    float duration = 0.0f;  // one loop; a speed until a speed-based tween begins
    float position = 0.0f;  // seconds since the delay ended (roots), or the local time applied (nested)
    std::uint32_t parent = NoTween;

    Transform* transform = nullptr;
    const void* targetKey = nullptr;
    TweenLife target;
    TweenLife link;

    // Values as vectors: x for floats, xyz for positions, scales and Euler angles, xyzw for colours.
    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool quaternionTarget = false;

    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<engine::Color()> getColor;
    std::function<void(const engine::Color&)> setColor;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // Sequences: the timeline and where it was last played.
    std::vector<SequenceItem> items;
    float sequenceLength = 0.0f;
    float lastInsertAt = 0.0f;
    float timelineAt = 0.0f;
    int loopAt = 0;

    // One loop plus its repeats; infinite loops count as one inside a sequence.
    float Span() const { return duration * static_cast<float>(loops < 0 ? 1 : loops); }
};

}  // namespace engine
