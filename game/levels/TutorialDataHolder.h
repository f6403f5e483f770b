#pragma once

#include "engine/core/Component.h"

namespace game {

class DataSaver;

// The levels at which lobby and menu features and tutorial hands first appear, and the stored flag of the
// shop-purchase tutorial.
class TutorialDataHolder : public engine::Component {
public:
    static constexpr const char* TypeName = "TutorialDataHolder";
    static constexpr const char* CompleteShopPurchaseTutorialKey = "CompleteShopPurchaseTutorial";

    static constexpr int ShowLobbyDragHandLevel = 1;
    static constexpr int ShowGameplayAimHandLevel = 1;
    static constexpr int ShowShopButtonLevel = 2;
    static constexpr int ShowLocationsProgressBarLevel = 2;
    static constexpr int ShowEnterShopHandLevel = 2;
    static constexpr int ShowBuyShopItemHandLevel = 2;

    static bool CanShowShopButton(int level) { return level > 1; }
    static bool CanShowLocationsProgressBar(int level) { return level > 1; }
    static bool CanShowZoomButtonTutorialHand(int level) { return level == 1; }
    void Inject(engine::Container& container) override;

    // Level 2 only, until the purchase tutorial has been completed once.
    bool CanShowBuyNewItemTutorialHand(int level) const;
    void CompleteShopPurchaseTutorial();

private:
    // Bound by the gameplay scene; without it the hand shows and the flag is not kept.
    DataSaver* _saver = nullptr;
};

}  // namespace game
