#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Shows its object for as long as the animation it starts with lasts, then hides it again. Showing it
// again while it is up starts the wait over, so the latest show decides when it goes.
class ShowWithAnimation : public engine::Component {
public:
    static constexpr const char* TypeName = "ShowWithAnimation";

    // Designer.
    engine::Ref<engine::Animator> animator;

    void Reflect(engine::Fields& fields) override;

    // Without an animator it stays up until hidden.
    virtual void Show();
    void Hide();

private:
    engine::Routine HideAfter(float seconds);

    engine::RoutineHandle _hiding;
};

}  // namespace game
