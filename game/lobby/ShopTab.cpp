/*
 * Keeps one tab's owned parts, next price and page in step. Activate connects the page and reads
 * the owned list, and Select then builds the cells from that list, so Activate has to come first.
 * Clicks on a cell come back through TrySelect and clicks on the unlock button through
 * BuyRandomItem. A purchase changes the owned list, from which the price and then the button state
 * are worked out again.
 */
#include "game/lobby/ShopTab.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"
#include "game/lobby/OwnedParts.h"

namespace game {

void ShopTab::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, unlockPrices);
    LONGSHOT_FIELD(fields, dataProvider);
    LONGSHOT_FIELD(fields, shopView);
    LONGSHOT_FIELD(fields, currencyHolder);
}

void ShopTab::Inject(engine::Container& container) {
    _saver = container.TryResolve<DataSaver>();
}

void ShopTab::CheckContent(std::vector<std::string>& outProblems) const {
    if (unlockPrices.empty()) {
        outProblems.emplace_back("a shop tab needs at least one price (\"unlockPrices\")");
    }
    for (std::size_t i = 0; i < unlockPrices.size(); ++i) {
        if (unlockPrices[i] < 0) {
            outProblems.push_back(
                fmt::format("unlockPrices/{} is {}: a price cannot be negative", i, unlockPrices[i]));
        }
    }
    if (!dataProvider) {
        outProblems.emplace_back("a shop tab needs its catalogue (\"dataProvider\")");
    }
    if (!shopView) {
        outProblems.emplace_back("a shop tab needs its page (\"shopView\")");
    }
    if (!currencyHolder) {
        outProblems.emplace_back("a shop tab needs the wallet it spends (\"currencyHolder\")");
    }
}

int ShopTab::ItemsCount() const {
    const AShopItemsDataProvider* provider = dataProvider.Get();
    return provider != nullptr ? provider->ItemsCount() : 0;
}

// Reading the stored list here replaces whatever the tab held in memory. The price follows from
// the number of owned parts, so it is updated after the read.
void ShopTab::Activate() {
    ShopView* view = shopView.Get();
    if (view != nullptr) {
        view->Show();
        _itemSelected = view->ItemSelected().Connect(this, [this](int cellId) { TrySelect(cellId); });
        if (Button* unlock = view->unlockRandomButton.Get()) {
            _unlockClick = unlock->UpHandler().Connect(this, [this] { BuyRandomItem(); });
        }
    }
    const AShopItemsDataProvider* provider = dataProvider.Get();
    unlockedIndices = provider != nullptr ? OwnedParts::Read(_saver, provider->ListKey(),
                                                             provider->ItemsCount(), GetWorld().GetLog())
                                          : IndicesList({0});
    UpdateUnlockPrice();
    UpdateButtonUnlockPrice();
}

void ShopTab::Deactivate() {
    _itemSelected.Disconnect();
    _unlockClick.Disconnect();
    if (ShopView* view = shopView.Get()) {
        view->Hide();
    }
}

void ShopTab::Select() {
    ShopView* view = shopView.Get();
    const AShopItemsDataProvider* provider = dataProvider.Get();
    if (view == nullptr) {
        return;
    }
    // The mark is kept while the shop stays open, so coming back to a tab keeps its cells and
    // selection; ShopController clears it at the next opening. A fresh build starts with cell 0
    // selected.
    if (!IsLoaded && provider != nullptr) {
        IsLoaded = true;
        view->LoadCells(provider->CreateLoadCellData(unlockedIndices));
        SelectItem(0);
    }
    UpdateUnlockButtonAvailability();
    view->UpdatePreview();
}

void ShopTab::TrySelect(int cellId) {
    // Clicks on locked cells are ignored here; SelectItem itself makes no such check.
    if (unlockedIndices.Contains(cellId)) {
        SelectItem(cellId);
    }
}

void ShopTab::SelectItem(int index) {
    if (ShopView* view = shopView.Get()) {
        view->SelectCell(index);
        view->UpdatePreview();
    }
}

void ShopTab::UpdateUnlockPrice() {
    if (unlockPrices.empty()) {
        _unlockPrice = 0;
        return;
    }
    const int last = static_cast<int>(unlockPrices.size()) - 1;
    // Prices {100, 200, 300} give 100 with one part owned, 200 with two and 300 with three or
    // more. The lower bound covers an empty list, where the count less one would be -1.
    const int at = std::clamp(unlockedIndices.Count() - 1, 0, last);
    _unlockPrice = unlockPrices[static_cast<std::size_t>(at)];
}

void ShopTab::UpdateButtonUnlockPrice() {
    if (ShopView* view = shopView.Get()) {
        view->UpdateUnlockButtonPriceValue(_unlockPrice);
    }
}

// Hidden means there is nothing left to sell, Locked that the wallet is missing or holds less than
// the price. Having exactly the price is enough.
ShopButtonState ShopTab::ButtonState() const {
    // A tab without prices sells nothing rather than giving parts away.
    if (unlockPrices.empty() || OwnedParts::NextLocked(unlockedIndices, ItemsCount()) < 0) {
        return ShopButtonState::Hidden;
    }
    const ICurrencyHolder* wallet = currencyHolder.Get();
    return wallet != nullptr && wallet->Value() >= _unlockPrice ? ShopButtonState::Unlocked
                                                                : ShopButtonState::Locked;
}

void ShopTab::UpdateUnlockButtonAvailability() {
    if (ShopView* view = shopView.Get()) {
        view->UpdateUnlockRandomButton(ButtonState());
    }
}

// The state is checked again at the click, since the wallet may have changed since the button was
// last drawn. Unlocked also guarantees that a part is left, so the index found below is never -1.
// With parts 0 and 2 owned out of 4, part 1 is bought, at the second price because two are owned.
void ShopTab::BuyRandomItem() {
    const AShopItemsDataProvider* provider = dataProvider.Get();
    ICurrencyHolder* wallet = currencyHolder.Get();
    if (provider == nullptr || wallet == nullptr || ButtonState() != ShopButtonState::Unlocked) {
        return;
    }
    // The first part not owned: the next in catalogue order, even when a stored list has gaps.
    const int index = OwnedParts::NextLocked(unlockedIndices, provider->ItemsCount());
    // Paying comes first: when the wallet refuses, neither the owned list nor the store has been
    // touched.
    if (!wallet->TrySpend(_unlockPrice)) {
        return;
    }
    unlockedIndices.Add(index);
    // Without a saver the purchase still counts in memory but is not stored.
    if (_saver != nullptr) {
        _saver->Save(provider->ListKey(), unlockedIndices);
    }
    if (ShopView* view = shopView.Get()) {
        view->UnlockCell(index);
    }
    UpdateUnlockPrice();
    UpdateButtonUnlockPrice();
    UpdateUnlockButtonAvailability();
    // Passes the ownership check only because the index was added above. The event comes last, so
    // listeners find the list, price and page already up to date.
    TrySelect(index);
    _itemPurchased.Raise();
}

}  // namespace game
