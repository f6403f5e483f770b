/*
 * Passes tab taps up to the shop and marks the tab on show. A tab's button raises the tab's Id,
 * the row passes that value on through TabClicked, and no tab is marked until Select is called.
 * Taps are connected in OnEnable and dropped in OnDisable.
 */
#include "game/ui/ShopTabsView.h"

#include "engine/core/Fields.h"

namespace game {

void ShopTabView::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, Id, {0, 100});
    LONGSHOT_FIELD(fields, iconImage);
    LONGSHOT_FIELD(fields, button);
    LONGSHOT_FIELD(fields, activatedBackground);
    LONGSHOT_FIELD(fields, deactivatedBackground);
}

void ShopTabView::OnEnable() {
    if (Button* tap = button.Get()) {
        _click = tap->UpHandler().Connect(this, [this] { Click(); });
    }
}

void ShopTabView::OnDisable() {
    _click.Disconnect();
}

// The flag, the button and both backgrounds change together so that they agree; unassigned
// references are skipped.
void ShopTabView::Mark(bool activated) {
    _activated = activated;
    if (Button* tap = button.Get()) {
        tap->interactable = !activated;
    }
    if (engine::SceneObject* on = activatedBackground.Get()) {
        on->SetActive(activated);
    }
    if (engine::SceneObject* off = deactivatedBackground.Get()) {
        off->SetActive(!activated);
    }
}

void ShopTabView::Activate() {
    Mark(true);
}

void ShopTabView::Deactivate() {
    Mark(false);
}

void ShopTabView::Initialize(const std::string& icon, int id) {
    Id = id;
    LoadIcon(icon);
}

void ShopTabView::LoadIcon(const std::string& icon) {
    if (engine::Image* image = iconImage.Get()) {
        image->sprite = icon;
    }
}

void ShopTabsView::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, tabs);
}

void ShopTabsView::OnEnable() {
    // Old connections go first, so one tap is not reported twice.
    _clicks.clear();
    for (const engine::Ref<ShopTabView>& tab : tabs) {
        if (ShopTabView* live = tab.Get()) {
            _clicks.push_back(live->Clicked().Connect(this, [this](int index) { CallTabClicked(index); }));
        }
    }
}

ShopTabView* ShopTabsView::TabAt(int index) const {
    // An index outside the row gives null, so Select can be given -1 for no tab.
    if (index < 0 || index >= static_cast<int>(tabs.size())) {
        return nullptr;
    }
    return tabs[static_cast<std::size_t>(index)].Get();
}

// Deactivating first matters when both indexes are equal: Select(2, 2) leaves tab 2 active.
// Select(-1, 0) only activates the first tab.
void ShopTabsView::Select(int deselectIndex, int selectIndex) {
    if (ShopTabView* previous = TabAt(deselectIndex)) {
        previous->Deactivate();
    }
    if (ShopTabView* next = TabAt(selectIndex)) {
        next->Activate();
    }
}

void ShopTabsView::ResetTabs() {
    for (const engine::Ref<ShopTabView>& tab : tabs) {
        if (ShopTabView* live = tab.Get()) {
            live->Deactivate();
        }
    }
}

}  // namespace game
