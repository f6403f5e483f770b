#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/ui/Button.h"
#include "game/ui/Panel.h"

namespace game {

// The victory sequence's unlock panel: the filling item and the button that claims it once it is full.
class UnlockNewItemPanel : public Panel {
public:
    static constexpr const char* TypeName = "UnlockNewItemPanel";

    engine::Ref<engine::Animator> animator;
    engine::Ref<Button> claimButton;

    void Reflect(engine::Fields& fields) override;

    // Seconds of the animator's current clip on the base layer; read right after Show or PlayHide it is
    // the clip just started.
    float CurrentAnimationDuration() const;
    void PlayHide();

private:
    static constexpr int _hide = engine::StringToHash("Hide");
};

}  // namespace game
