#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/common/LobbyGunPartType.h"
#include "game/lobby/ShopTab.h"
#include "game/ui/Button.h"
#include "game/ui/ShopTabsView.h"

namespace game {

// A scene object switched on or off when the shop opens or closes.
struct ObjectSwitch {
    engine::Ref<engine::SceneObject> target;
    bool active = true;

    void Reflect(engine::Fields& fields);
};

// The shop: its object is active only while it is open. Opening rebuilds the shown tab's page; a purchase
// on any tab is relayed as ItemPurchased; the close control deactivates the object, which closes it.
class ShopController : public engine::Component {
public:
    static constexpr const char* TypeName = "ShopController";

    // Designer.
    engine::Ref<engine::SceneObject> shopPanel;
    engine::Ref<ShopTabsView> shopTabsView;
    std::vector<engine::Ref<ShopTab>> tabs;
    std::vector<ObjectSwitch> showActions;
    std::vector<ObjectSwitch> hideActions;
    // The control that closes the shop.
    engine::Ref<Button> closeButton;

    void Reflect(engine::Fields& fields) override;

    engine::Event<>& OnShow() { return _onShow; }
    engine::Event<>& OnHide() { return _onHide; }
    engine::Event<>& ItemPurchased() { return _itemPurchased; }

    bool IsOpen() const { return IsActiveAndEnabled(); }
    int CurrentTabIndex() const { return _currentTabIndex; }
    ShopTab* CurrentTab() const;

    // Opens on the tab that sells `currentStep`'s kind (bodies and aims: 0, powers: 1); other kinds, and
    // a shop already open, leave it as it is.
    void Show(LobbyGunPartType currentStep);
    void Close() { Object().SetActive(false); }
    void TrySelectTab(int index);
    void SelectTab(int index);
    void ResetTabs();
    void CallItemPurchased() { _itemPurchased.Raise(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Apply(const std::vector<ObjectSwitch>& actions);
    ShopTab* TabAt(int index) const;

    int _currentTabIndex = 0;
    engine::Signal<> _onShow{"ShopController.OnShow"};
    engine::Signal<> _onHide{"ShopController.OnHide"};
    engine::Signal<> _itemPurchased{"ShopController.ItemPurchased"};
    engine::ScopedConnection _tabClicked;
    engine::ScopedConnection _closeClicked;
    std::vector<engine::ScopedConnection> _purchases;
};

}  // namespace game
