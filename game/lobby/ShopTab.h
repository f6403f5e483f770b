#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/levels/IndicesList.h"
#include "game/lobby/ICurrencyHolder.h"
#include "game/lobby/ShopItemsDataProvider.h"
#include "game/ui/ShopButtonState.h"
#include "game/ui/ShopView.h"

namespace game {

class DataSaver;

// One tab of the shop: the owned parts of its catalogue, the price of the next one and the unlock that
// spends coins on it. Parts are unlocked in catalogue order; the owned list is stored at every purchase.
class ShopTab : public engine::Component {
public:
    static constexpr const char* TypeName = "ShopTab";

    // Designer: the price of the next unlock when owning 1, 2, ... parts (the last repeats).
    std::vector<int> unlockPrices;
    engine::Ref<AShopItemsDataProvider> dataProvider;
    engine::Ref<ShopView> shopView;
    engine::Ref<ICurrencyHolder> currencyHolder;

    // The owned indices, read when the tab is activated.
    IndicesList unlockedIndices{{0}};
    // The view's cells have been built since the shop was opened.
    bool IsLoaded = false;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;
    void CheckContent(std::vector<std::string>& outProblems) const override;

    engine::Event<>& ItemPurchased() { return _itemPurchased; }
    int UnlockPrice() const { return _unlockPrice; }
    ShopButtonState ButtonState() const;

    void Activate();
    void Deactivate();
    void Select();
    void TrySelect(int cellId);
    void SelectItem(int index);
    void UpdateUnlockPrice();
    void UpdateButtonUnlockPrice();
    void UpdateUnlockButtonAvailability();
    // The unlock button's action.
    void BuyRandomItem();

private:
    int ItemsCount() const;

    DataSaver* _saver = nullptr;
    int _unlockPrice = 0;
    engine::Signal<> _itemPurchased{"ShopTab.ItemPurchased"};
    engine::ScopedConnection _itemSelected;
    engine::ScopedConnection _unlockClick;
};

}  // namespace game
