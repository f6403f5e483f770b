#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IActivatable.h"
#include "game/ui/TutorialHandAnimations.h"

namespace game {

// The animated hand that shows the first levels' player what to do: drag a part onto the gun, tap the
// shop, the buy and the back buttons, hold the AIM button. One hint plays at a time; the callers decide
// which and when, showing the hand's object first (enabling it stops whatever played before).
class TutorialHand : public engine::Component {
public:
    static constexpr const char* TypeName = "TutorialHand";

    // Designer.
    engine::Ref<TutorialHandDragAnimation> lobbyDragAnimation;
    engine::Ref<TutorialHandClickAnimation> shopClickAnimation;
    engine::Ref<TutorialHandClickAnimation> shopBuyButtonClickAnimation;
    engine::Ref<TutorialHandClickAnimation> shopBackButtonClickAnimation;
    engine::Ref<TutorialHandWithButtonClickAnimation> zoomButtonClickAnimation;

    void Reflect(engine::Fields& fields) override;

    void ActivateAnimation(IActivatable* animation);
    void DeactivateCurrentAnimation();
    IActivatable* CurrentAnimation() const;

    void ActivateLobbyTutorial() { ActivateAnimation(lobbyDragAnimation.Get()); }
    void DeactivateLobbyTutorial() { Deactivate(lobbyDragAnimation.Get()); }
    void ActivateShopClick() { ActivateAnimation(shopClickAnimation.Get()); }
    void DeactivateShopClick() { Deactivate(shopClickAnimation.Get()); }
    void ActivateShopBuyButtonClick() { ActivateAnimation(shopBuyButtonClickAnimation.Get()); }
    void ActiveShopBackButton() { ActivateAnimation(shopBackButtonClickAnimation.Get()); }
    void ActivateZoomButtonClick() { ActivateAnimation(zoomButtonClickAnimation.Get()); }
    void DeactivateZoomButtonClick() { Deactivate(zoomButtonClickAnimation.Get()); }

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

protected:
    void OnEnable() override { DeactivateCurrentAnimation(); }

private:
    static void Deactivate(IActivatable* animation) {
        if (animation != nullptr) {
            animation->Deactivate();
        }
    }

    // Held by the component that carries it, so a destroyed animation reads as none.
    engine::Ref<engine::Component> _currentAnimation;
};

}  // namespace game
