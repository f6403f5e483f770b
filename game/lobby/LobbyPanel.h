#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/ui/Panel.h"
#include "game/ui/TutorialHand.h"

namespace game {

// The lobby's screen: what to do, the shop button and the location's progress bar.
class LobbyPanel : public Panel {
public:
    static constexpr const char* TypeName = "LobbyPanel";

    engine::Ref<TutorialHand> tutorialHand;
    engine::Ref<engine::SceneObject> shopButton;
    // The object carrying the location's progress bar.
    engine::Ref<engine::SceneObject> locationsProgressBar;

    void Reflect(engine::Fields& fields) override;

    void ShowShopButton() { SetActive(shopButton, true); }
    void HideShopButton() { SetActive(shopButton, false); }
    void ShowLocationsProgressBar() { SetActive(locationsProgressBar, true); }
    void HideLocationsProgressBar() { SetActive(locationsProgressBar, false); }
    void ShowTutorialHand();
    void HideTutorialHand();
    void ActivateHandDragTutorial();
    void DeactivateHandDragTutorial();
    void ActivateHandShopClick();
    void ShowShopBuyButtonTutorialHand();
    void ShowShopBackButtonTutorialHand();
    // The hand goes with the panel, its drag hint stopped.
    void Hide() override;

private:
    static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
        if (engine::SceneObject* live = object.Get()) {
            live->SetActive(active);
        }
    }
};

}  // namespace game
