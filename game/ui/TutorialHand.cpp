/*
 * Switches between the tutorial hints so that starting one stops the one before. The current hint
 * is remembered as a component and cast back to its activation interface when it has to be
 * stopped.
 */
#include "game/ui/TutorialHand.h"

#include "engine/core/Fields.h"

namespace game {

void TutorialHand::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, lobbyDragAnimation);
    LONGSHOT_FIELD(fields, shopClickAnimation);
    LONGSHOT_FIELD(fields, shopBuyButtonClickAnimation);
    LONGSHOT_FIELD(fields, shopBackButtonClickAnimation);
    LONGSHOT_FIELD(fields, zoomButtonClickAnimation);
}

IActivatable* TutorialHand::CurrentAnimation() const {
    return dynamic_cast<IActivatable*>(_currentAnimation.Get());
}

void TutorialHand::ActivateAnimation(IActivatable* animation) {
    // Has to come before Activate: stopping a drag resets the pose and alpha of the hand, which
    // would disturb a hint that had already started.
    DeactivateCurrentAnimation();
    _currentAnimation = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(animation));
    if (animation != nullptr) {
        animation->Activate();
    }
}

void TutorialHand::DeactivateCurrentAnimation() {
    Deactivate(CurrentAnimation());
}

}  // namespace game
