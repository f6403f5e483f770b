/*
 * Passes the lobby's tutorial hints on to the hand, one call for each hint, and puts the hand away
 * when the panel hides. Calls made while no hand is assigned do nothing, so the lobby can run
 * without a tutorial.
 */
#include "game/lobby/LobbyPanel.h"

#include "engine/core/Fields.h"

namespace game {

void LobbyPanel::Reflect(engine::Fields& fields) {
    // The base adds its own fields first; without this call they would be missing from the panel's
    // data.
    Panel::Reflect(fields);
    LONGSHOT_FIELD(fields, tutorialHand);
    LONGSHOT_FIELD(fields, shopButton);
    LONGSHOT_FIELD(fields, locationsProgressBar);
}

void LobbyPanel::ShowTutorialHand() {
    if (TutorialHand* hand = tutorialHand.Get()) {
        hand->Show();
    }
}

void LobbyPanel::HideTutorialHand() {
    if (TutorialHand* hand = tutorialHand.Get()) {
        hand->Hide();
    }
}

void LobbyPanel::ActivateHandDragTutorial() {
    if (TutorialHand* hand = tutorialHand.Get()) {
        hand->ActivateLobbyTutorial();
    }
}

void LobbyPanel::DeactivateHandDragTutorial() {
    if (TutorialHand* hand = tutorialHand.Get()) {
        hand->DeactivateLobbyTutorial();
    }
}

void LobbyPanel::ActivateHandShopClick() {
    if (TutorialHand* hand = tutorialHand.Get()) {
        hand->ActivateShopClick();
    }
}

void LobbyPanel::ShowShopBuyButtonTutorialHand() {
    if (TutorialHand* hand = tutorialHand.Get()) {
        hand->ActivateShopBuyButtonClick();
    }
}

void LobbyPanel::ShowShopBackButtonTutorialHand() {
    if (TutorialHand* hand = tutorialHand.Get()) {
        hand->ActiveShopBackButton();
    }
}

void LobbyPanel::Hide() {
    // The hand is hidden and its drag hint stopped before the base call, while the panel is still
    // up.
    HideTutorialHand();
    DeactivateHandDragTutorial();
    Panel::Hide();
}

}  // namespace game
