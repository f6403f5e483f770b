/*
 * Reads and drives the panel's animator; without one the duration is 0 and hiding plays nothing,
 * so a caller need not check for it.
 */
#include "game/levels/UnlockNewItemPanel.h"

#include "engine/core/Fields.h"

namespace game {

void UnlockNewItemPanel::Reflect(engine::Fields& fields) {
    Panel::Reflect(fields);
    LONGSHOT_FIELD(fields, animator);
    LONGSHOT_FIELD(fields, claimButton);
}

float UnlockNewItemPanel::CurrentAnimationDuration() const {
    const engine::Animator* played = animator.Get();
    return played != nullptr ? played->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

void UnlockNewItemPanel::PlayHide() {
    if (engine::Animator* played = animator.Get()) {
        played->Play(_hide, 0, 0.0f);
    }
}

}  // namespace game
