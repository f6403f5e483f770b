#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace game {

// One animator of a character, driven by parameter and state hashes.
class AnimationController : public engine::Component {
public:
    static constexpr const char* TypeName = "AnimationController";

    // Designer; when empty, the animator on this object or below it.
    engine::Ref<engine::Animator> animator;

    void Reflect(engine::Fields& fields) override;

    engine::Animator* Animator() const { return animator.Get(); }
    // With `resetAll`, every trigger is cleared first, so only this one stays pending.
    void SetTrigger(int hash, bool resetAll);
    void Play(int hash, int layer, float normalizedTime);
    virtual void Reset() {}

protected:
    void OnCreate() override;
};

}  // namespace game
