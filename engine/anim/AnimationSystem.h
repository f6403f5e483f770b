#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Animator;
class World;

// Steps every active, enabled animator once per frame, in the animators' phase (after routines and
// tweens, before late updates). Animators join and leave as they are enabled and disabled.
class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    // One step of every animator: game time, or real time for those that ask for it.
    void Step(float deltaTime, float unscaledDeltaTime);
    std::size_t Count() const;

private:
    World& world_;
    std::vector<Animator*> animators_;  // removed ones are nulled while stepping, compacted after
    bool stepping_ = false;
    bool holes_ = false;
    ScopedConnection phase_;
};

}  // namespace engine
