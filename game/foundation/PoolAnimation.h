#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/PoolObject.h"

namespace game {

// A pooled object that returns itself once its animation has played: one frame after it was taken out or
// shown (so the animator has entered its state), plus that state's length.
class PoolAnimation : public PoolObject {
public:
    static constexpr const char* TypeName = "PoolAnimation";

    // Designer: the animation whose current state sets how long the object stays out.
    engine::Ref<engine::Animator> animator;

    void Reflect(engine::Fields& fields) override;

    // Activates the object and starts a hide routine (the running ones are left alone).
    void Show();
    // Stops every routine of the object, then returns it to the pool.
    void Hide();
    void StopHideWaiter() { StopAllRoutines(); }

    void OnPop() override;

private:
    engine::Routine HideRoutine();
};

}  // namespace game
