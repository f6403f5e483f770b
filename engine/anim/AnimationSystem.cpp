/*
 * Keeps the list of enabled animators and advances them when the world's animators phase fires,
 * with game or real time as each one asks. Callbacks run during a step may add or remove
 * animators, so a removal then leaves a null, which Step skips and clears out once the walk is
 * over.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    animators_.reserve(64);
    phase_ = world.Phase(FramePhase::Animators).Connect([this] {
        const Time& time = world_.GetTime();
        Step(time.DeltaTime(), time.UnscaledDeltaTime());
    });
}

void AnimationSystem::Add(Animator& animator) {
    // A second entry would advance the animator twice per step.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
        animators_.push_back(&animator);
    }
}

void AnimationSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) {
        return;
    }
    // Erasing during the walk would shift later animators down: removing index 2 while at 2 would
    // move 3 into its place, and the loop would skip it.
    if (stepping_) {
        *it = nullptr;
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

void AnimationSystem::Step(float deltaTime, float unscaledDeltaTime) {
    stepping_ = true;
    // By index: an animation event may enable another animator, which joins at the end.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        if (Animator* animator = animators_[i]) {
            animator->Advance(animator->unscaledTime ? unscaledDeltaTime : deltaTime);
        }
    }
    stepping_ = false;
    if (holes_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
        holes_ = false;
    }
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const Animator* a) { return a != nullptr; }));
}

}  // namespace engine
