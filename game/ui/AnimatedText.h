#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/PoolObject.h"

namespace game {

// A pooled pop-up label (head shots): it plays its animation once and then goes back to the pool.
class AnimatedText : public PoolObject {
public:
    static constexpr const char* TypeName = "AnimatedText";

    void Reflect(engine::Fields& fields) override;

    // Activates the label and starts the wait for its animation's end.
    virtual void Show();
    // Stops its routines and returns it to the pool (which deactivates it); one shown while still queued
    // is only deactivated.
    void Hide();

    void OnPop() override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Routine HideRoutine();

    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
