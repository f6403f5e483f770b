/*
 * Resolves the save storage and keeps the purchase tutorial's completion there as an int: an
 * absent value reads as 0, and completing writes 1, which later checks read.
 */
#include "game/levels/TutorialDataHolder.h"

#include "engine/core/Container.h"
#include "game/common/DataSaver.h"

namespace game {

void TutorialDataHolder::Inject(engine::Container& container) {
    _saver = container.Resolve<DataSaver>();
}

bool TutorialDataHolder::CanShowBuyNewItemTutorialHand(int level) const {
    if (level != 2) {
        return false;
    }
    return _saver == nullptr || _saver->GetNativeInt(CompleteShopPurchaseTutorialKey, 0) == 0;
}

void TutorialDataHolder::CompleteShopPurchaseTutorial() {
    if (_saver != nullptr) {
        _saver->SetNativeInt(CompleteShopPurchaseTutorialKey, 1);
    }
}

}  // namespace game
