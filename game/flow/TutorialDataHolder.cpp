/*
 * Gates the shop-purchase hint: it shows on level 2 only, until a saved flag is set to 1 by
 * completing the purchase.
 */
#include "game/flow/TutorialDataHolder.h"

#include "engine/core/World.h"
#include "game/common/DataSaver.h"

namespace game {

bool TutorialDataHolder::CanShowBuyNewItemTutorialHand(int level) const {
    if (level != 2) {
        return false;
    }
    const DataSaver* saver = GetWorld().Find<DataSaver>();
    // With no saver the hint shows, as if the flag were unset.
    return saver == nullptr || saver->GetNativeInt(CompleteShopPurchaseTutorialKey, 0) == 0;
}

void TutorialDataHolder::CompleteShopPurchaseTutorial() {
    if (DataSaver* saver = GetWorld().Find<DataSaver>()) {
        saver->SetNativeInt(CompleteShopPurchaseTutorialKey, 1);
    }
}

}  // namespace game
