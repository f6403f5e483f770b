#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Button.h"
#include "game/ui/LoadShopCellData.h"
#include "game/ui/Panel.h"
#include "game/ui/ShopButtonState.h"
#include "game/ui/ShopItemCell.h"

namespace game {

// One tab's page of the shop: a grid of cells (the catalogue's parts, then a few locked placeholders),
// the selected part's large preview and the unlock button with its price. Cells come from the pool and
// go back to it when the page is built again.
class ShopView : public Panel {
public:
    static constexpr const char* TypeName = "ShopView";

    // Designer.
    int additionalCellsCount = 0;
    engine::Ref<engine::Image> itemPreview;
    engine::Ref<engine::Text> unlockButtonPrice;
    engine::Ref<Button> unlockRandomButton;
    engine::Ref<ShopItemCell> cellTemplate;
    engine::Ref<engine::RectTransform> cellsContainer;
    // The grid, from the container's top-left corner, in canvas units.
    int columns = 3;
    glm::vec2 cellSize{240.0f, 240.0f};
    float cellSpacing = 30.0f;
    // The unlock button's body while it can be pressed, and while the coins are short.
    engine::Color unlockedColor = engine::Color::White();
    engine::Color lockedColor = engine::Color::White();

    void Reflect(engine::Fields& fields) override;

    engine::Event<int>& ItemSelected() { return _itemSelected; }
    bool IsLoaded() const { return !_cells.empty(); }
    const std::vector<engine::Ref<ShopItemCell>>& Cells() const { return _cells; }
    ShopItemCell* Selected() const { return _selected.Get(); }

    void LoadCells(const std::vector<LoadShopCellData>& data);
    void SelectCell(int index);
    void UpdatePreview();
    void UnlockCell(int index);
    void UpdateUnlockButtonPriceValue(int value);
    void UpdateUnlockRandomButton(ShopButtonState state);
    void TrySelectCell(ShopItemCell* cell);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ShopItemCell* CellAt(int index) const;
    void PlaceInGrid(ShopItemCell& cell, int slot) const;
    void Listen(ShopItemCell& cell);

    engine::Ref<ShopItemCell> _selected;
    std::vector<engine::Ref<ShopItemCell>> _cells;
    // The cells of parts (not the placeholders) are listened to.
    std::vector<engine::ScopedConnection> _cellClicks;
    std::vector<engine::Ref<ShopItemCell>> _listened;
    engine::Signal<int> _itemSelected{"ShopView.ItemSelected"};
};

}  // namespace game
