/*
 * Runs the shop through the active state of its own object: Show picks a tab and switches the
 * object on, and OnEnable and OnDisable do the real opening and closing. While open, it listens to
 * the tab strip, the close button and the purchases of its tabs. The current tab index outlives a
 * closing, and the tab it names is the one that gets deactivated when the shop closes or another
 * tab is chosen.
 */
#include "game/lobby/ShopController.h"

#include "engine/core/Fields.h"

namespace game {

void ObjectSwitch::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, target);
    LONGSHOT_FIELD(fields, active);
}

void ShopController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, shopPanel);
    LONGSHOT_FIELD(fields, shopTabsView);
    LONGSHOT_FIELD(fields, tabs);
    LONGSHOT_FIELD(fields, showActions);
    LONGSHOT_FIELD(fields, hideActions);
    LONGSHOT_FIELD(fields, closeButton);
}

void ShopController::Apply(const std::vector<ObjectSwitch>& actions) {
    for (const ObjectSwitch& action : actions) {
        if (engine::SceneObject* live = action.target.Get()) {
            live->SetActive(action.active);
        }
    }
}

// An index outside the list and an empty reference both give null, so callers need just one check.
ShopTab* ShopController::TabAt(int index) const {
    if (index < 0 || index >= static_cast<int>(tabs.size())) {
        return nullptr;
    }
    return tabs[static_cast<std::size_t>(index)].Get();
}

ShopTab* ShopController::CurrentTab() const {
    return TabAt(_currentTabIndex);
}

void ShopController::Show(LobbyGunPartType currentStep) {
    int tab = 0;
    switch (currentStep) {
        case LobbyGunPartType::Gun:
        case LobbyGunPartType::Aim:
            tab = 0;
            break;
        case LobbyGunPartType::Power:
            tab = 1;
            break;
        default:
            return;
    }
    // A tap that reaches a locked crate through the open shop means nothing.
    if (IsOpen()) {
        return;
    }
    // Set before the object is switched on, because OnEnable selects whatever tab this index
    // names.
    _currentTabIndex = tab;
    Object().SetActive(true);
    Apply(showActions);
}

void ShopController::OnEnable() {
    _onShow.Raise();
    if (ShopTabsView* views = shopTabsView.Get()) {
        views->ResetTabs();
        _tabClicked = views->TabClicked().Connect(this, [this](int index) { TrySelectTab(index); });
    }
    if (Button* close = closeButton.Get()) {
        _closeClicked = close->UpHandler().Connect(this, [this] { Close(); });
    }
    if (engine::SceneObject* panel = shopPanel.Get()) {
        panel->SetActive(true);
    }
    // The loaded marks must be cleared before the tab is selected: Select builds cells only for a
    // tab not marked as loaded, so ownership is shown afresh at each opening.
    ResetTabs();
    SelectTab(_currentTabIndex);
    _purchases.clear();
    for (const engine::Ref<ShopTab>& tab : tabs) {
        if (ShopTab* live = tab.Get()) {
            _purchases.push_back(live->ItemPurchased().Connect(this, [this] { CallItemPurchased(); }));
        }
    }
}

void ShopController::OnDisable() {
    _onHide.Raise();
    Apply(hideActions);
    if (ShopTab* current = CurrentTab()) {
        current->Deactivate();
    }
    if (engine::SceneObject* panel = shopPanel.Get()) {
        panel->SetActive(false);
    }
    _tabClicked.Disconnect();
    _closeClicked.Disconnect();
    _purchases.clear();
}

void ShopController::TrySelectTab(int index) {
    if (index != _currentTabIndex) {
        SelectTab(index);
    }
}

// On opening, the old and the new tab are the same one. Deactivate therefore has to run before
// Activate; the other way round it would hide the page just shown and drop its fresh connections.
// An index without a tab leaves the current one in place.
void ShopController::SelectTab(int index) {
    ShopTab* next = TabAt(index);
    if (next == nullptr) {
        return;
    }
    if (ShopTabsView* views = shopTabsView.Get()) {
        views->Select(_currentTabIndex, index);
    }
    if (ShopTab* current = CurrentTab()) {
        current->Deactivate();
    }
    next->Activate();
    next->Select();
    _currentTabIndex = index;
}

void ShopController::ResetTabs() {
    for (const engine::Ref<ShopTab>& tab : tabs) {
        if (ShopTab* live = tab.Get()) {
            live->IsLoaded = false;
        }
    }
}

}  // namespace game
