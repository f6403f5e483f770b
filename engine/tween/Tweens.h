#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class World;
class Transform;
class Trackable;

// A playing tween as the inspector lists it.
struct TweenInfo {
    TweenKind kind = TweenKind::Callback;
    float position = 0.0f;
    float duration = 0.0f;
    int loops = 1;
    bool paused = false;
};

// The world's tweens, played in the tween phase of every frame (after routines). Tween records are pooled:
// once warmed up, starting and playing tweens allocates nothing beyond what a callback itself needs.
// A tween of a transform dies with the transform's scene object; other tweens can be bound with SetLink.
class Tweens {
public:
    explicit Tweens(World& world);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    Tween Move(Transform& transform, const glm::vec3& to, float duration);
    Tween LocalMove(Transform& transform, const glm::vec3& to, float duration);
    // Euler degrees, applied as the transform does (Z, then X, then Y).
    Tween Rotate(Transform& transform, const glm::vec3& degrees, float duration,
                 RotateMode mode = RotateMode::Fast);
    Tween LocalRotate(Transform& transform, const glm::vec3& degrees, float duration,
                      RotateMode mode = RotateMode::Fast);
    Tween RotateQuaternion(Transform& transform, const glm::quat& to, float duration);
    Tween LocalRotateQuaternion(Transform& transform, const glm::quat& to, float duration);
    // Local scale, per axis or uniform.
    Tween Scale(Transform& transform, const glm::vec3& to, float duration);
    Tween Scale(Transform& transform, float to, float duration);

    // Anything else through a getter and a setter. Bind the tween to the owner of the value with SetTarget or
    // SetLink when that owner can die first.
    Tween FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    Tween ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
                  float duration);
    // Only the alpha of the colour changes.
    Tween AlphaTo(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
                  float duration);

    // `callback` after `delay` seconds (game time unless set to real time).
    Tween DelayedCall(float delay, std::function<void()> callback);
    Sequence MakeSequence();

    // Kills every tween whose target is this transform (or object set with SetTarget).
    int Kill(const Transform& target, bool complete = false);
    int Kill(const Trackable& target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens alive (sequences count once, with their inner tweens).
    std::size_t ActiveCount() const { return activeCount_; }
    // The playing tweens aimed at any of `targets` (a transform, an object or a component set with
    // SetTarget).
    void ListTargeting(const std::vector<const void*>& targets, std::vector<TweenInfo>& out) const;

    // Plays every tween one frame on; the world calls it in the tween phase.
    void Update();
    // Plays every tween by the given deltas (tests, and anything that drives time by itself).
    void Update(float gameDelta, float realDelta);

private:
    template <class>
    friend class TweenControl;
    friend class Sequence;
    friend class TweenPlayer;

    TweenRecord* Find(std::uint32_t slot, std::uint32_t generation);
    const TweenRecord* Find(std::uint32_t slot, std::uint32_t generation) const;
    TweenRecord& Record(std::uint32_t slot) { return records_[slot]; }
    std::uint32_t Acquire(TweenKind kind, float duration);
    Tween HandleOf(std::uint32_t slot) { return Tween(this, slot, records_[slot].generation); }
    Tween TransformTween(TweenKind kind, Transform& transform, const glm::vec4& to, float duration);
    Tween RotationTween(TweenKind kind, Transform& transform, const glm::vec3& degrees, const glm::quat& to,
                        bool quaternion, RotateMode mode, float duration);

    // Controls behind the handles.
    void KillSlot(std::uint32_t slot, bool complete);
    void RestartSlot(std::uint32_t slot);
    bool AddToSequence(std::uint32_t sequence, std::uint32_t child, float at, bool placeAfter);
    void AddCallback(std::uint32_t sequence, float at, std::function<void()> callback);
    // Ends a record for good: with `quiet` nothing is called (its target or link died).
    void Retire(std::uint32_t slot, bool quiet);
    void FreeTree(std::uint32_t slot);

    World* world_ = nullptr;
    static constexpr std::uint32_t PreparedRecords = 256;
    std::deque<TweenRecord> records_;  // stable addresses: callbacks may start tweens mid-update
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> roots_;
    std::vector<std::uint32_t> retired_;  // freed after the update that retired them
    std::size_t activeCount_ = 0;
    int updating_ = 0;
};

}  // namespace engine
