/*
 * Declares the shop's tab and the row that gathers the tabs' taps into one event. A tap travels
 * from ShopTabView::Click through its Clicked signal to the row's TabClicked; the marking travels
 * back down through Select or ResetTabs. The row does not mark a tapped tab by itself, so its
 * owner decides which tab is shown.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/Button.h"

namespace game {

// One tab of the shop: its icon and its button; the shown tab is marked and cannot be pressed again.
class ShopTabView : public engine::Component {
public:
    static constexpr const char* TypeName = "ShopTabView";

    // Designer.
    int Id = 0;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<Button> button;
    engine::Ref<engine::SceneObject> activatedBackground;
    engine::Ref<engine::SceneObject> deactivatedBackground;

    void Reflect(engine::Fields& fields) override;

    engine::Event<int>& Clicked() { return _clicked; }
    bool IsActivated() const { return _activated; }

    void Activate();
    void Deactivate();
    // Sends Id, while ShopTabsView::Select takes positions in tabs, so the two match only when the
    // Ids follow the array order.
    void Click() { _clicked.Raise(Id); }
    void Initialize(const std::string& icon, int id);
    void LoadIcon(const std::string& icon);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shared by Activate and Deactivate, so the two cannot drift apart.
    void Mark(bool activated);

    bool _activated = false;
    engine::Signal<int> _clicked{"ShopTabView.Clicked"};
    engine::ScopedConnection _click;
};

// The row of the shop's tabs; tells which one was tapped.
class ShopTabsView : public engine::Component {
public:
    static constexpr const char* TypeName = "ShopTabsView";

    // Designer.
    std::vector<engine::Ref<ShopTabView>> tabs;

    void Reflect(engine::Fields& fields) override;

    engine::Event<int>& TabClicked() { return _tabClicked; }

    void CallTabClicked(int index) { _tabClicked.Raise(index); }
    void Select(int deselectIndex, int selectIndex);
    void ResetTabs();

protected:
    void OnEnable() override;
    void OnDisable() override { _clicks.clear(); }

private:
    // Null for an index outside tabs or an empty reference.
    ShopTabView* TabAt(int index) const;

    engine::Signal<int> _tabClicked{"ShopTabsView.TabClicked"};
    // Holds the connections while the row is enabled; clearing it drops them.
    std::vector<engine::ScopedConnection> _clicks;
};

}  // namespace game
