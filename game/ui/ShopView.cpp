/*
 * Builds a shop page from pooled cells and keeps its selection, preview and unlock button up to
 * date. LoadCells comes first: it gives back the old cells, lays out new ones in a grid and
 * listens to those that stand for parts. A tap only raises ItemSelected with the cell's id; the
 * highlight moves when SelectCell is called. SelectCell and UnlockCell take positions in _cells
 * and ignore those out of range.
 */
#include "game/ui/ShopView.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/foundation/PoolManager.h"

namespace game {

void ShopView::Reflect(engine::Fields& fields) {
    Panel::Reflect(fields);
    LONGSHOT_FIELD(fields, additionalCellsCount, {0, 100});
    LONGSHOT_FIELD(fields, itemPreview);
    LONGSHOT_FIELD(fields, unlockButtonPrice);
    LONGSHOT_FIELD(fields, unlockRandomButton);
    LONGSHOT_FIELD(fields, cellTemplate);
    LONGSHOT_FIELD(fields, cellsContainer);
    LONGSHOT_FIELD(fields, columns, {1, 20});
    LONGSHOT_FIELD(fields, cellSize);
    LONGSHOT_FIELD(fields, cellSpacing, {0.0, 1000.0});
    LONGSHOT_FIELD(fields, unlockedColor);
    LONGSHOT_FIELD(fields, lockedColor);
}

void ShopView::OnEnable() {
    // OnDisable dropped the connections but left _listened, so the part cells can be connected
    // again here without a reload.
    for (const engine::Ref<ShopItemCell>& cell : _listened) {
        if (ShopItemCell* live = cell.Get()) {
            Listen(*live);
        }
    }
}

void ShopView::OnDisable() {
    _cellClicks.clear();
}

void ShopView::Listen(ShopItemCell& cell) {
    _cellClicks.push_back(
        cell.OnSelected().Connect(this, [this](ShopItemCell* clicked) { TrySelectCell(clicked); }));
}

ShopItemCell* ShopView::CellAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size())) {
        return nullptr;
    }
    return _cells[static_cast<std::size_t>(index)].Get();
}

void ShopView::PlaceInGrid(ShopItemCell& cell, int slot) const {
    auto* rect = cell.Object().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Slots fill row by row. With 3 columns, 240 by 240 cells and a spacing of 30, slot 4 is
    // column 1, row 1, placed at (270, -270).
    const int column = slot % columns;
    const int row = slot / columns;
    // Anchors and pivot sit at the top-left corner, which is why y goes negative as the rows go
    // down.
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f, 1.0f);
    rect->sizeDelta = cellSize;
    rect->anchoredPosition = {static_cast<float>(column) * (cellSize.x + cellSpacing),
                              -static_cast<float>(row) * (cellSize.y + cellSpacing)};
}

void ShopView::LoadCells(const std::vector<LoadShopCellData>& data) {
    PoolManager* pool = PoolManager::Instance(GetWorld());
    const ShopItemCell* prefab = cellTemplate.Get();
    // Connections and the selection are dropped before the cells go back, so a cell reused
    // elsewhere no longer reports to this page.
    _cellClicks.clear();
    _listened.clear();
    _selected = nullptr;
    if (pool != nullptr) {
        pool->ClearArray(&_cells);
    }
    // Cleared here too, so the list is empty even when there is no pool; IsLoaded is then false.
    _cells.clear();
    if (pool == nullptr || prefab == nullptr) {
        GetWorld().GetLog().Error("[ShopView] '{}' has no {}", Object().Name(),
                                  pool == nullptr ? "pool to take cells from" : "cell template");
        return;
    }
    engine::Transform* container = cellsContainer ? &cellsContainer->GetTransform() : &GetTransform();
    const int count = static_cast<int>(data.size());
    _cells.reserve(static_cast<std::size_t>(count + additionalCellsCount));
    for (int i = 0; i < count; ++i) {
        ShopItemCell* cell = pool->PopOrCreate(*prefab, container);
        if (cell == nullptr) {
            continue;
        }
        // The slot is the number of cells placed so far, not i, so a cell the pool could not
        // supply leaves no gap in the grid.
        PlaceInGrid(*cell, static_cast<int>(_cells.size()));
        _listened.emplace_back(cell);
        Listen(*cell);
        cell->Initialize(i, data[static_cast<std::size_t>(i)]);
        _cells.emplace_back(cell);
    }
    // Placeholders promise more to come; they are never selectable.
    for (int k = 0; k < additionalCellsCount; ++k) {
        ShopItemCell* cell = pool->PopOrCreate(*prefab, container);
        if (cell == nullptr) {
            continue;
        }
        PlaceInGrid(*cell, static_cast<int>(_cells.size()));
        cell->Initialize(k, std::nullopt);
        _cells.emplace_back(cell);
    }
}

void ShopView::SelectCell(int index) {
    ShopItemCell* cell = CellAt(index);
    if (cell == nullptr) {
        return;
    }
    // The old cell is deselected first, so selecting the same cell again leaves it highlighted.
    if (ShopItemCell* previous = _selected.Get()) {
        previous->Deselect();
    }
    _selected = cell;
    cell->Select();
    // A selected cell is also shown as unlocked, whatever its state was.
    cell->UpdateLocked(false);
    UpdatePreview();
}

void ShopView::UpdatePreview() {
    const ShopItemCell* cell = _selected.Get();
    engine::Image* preview = itemPreview.Get();
    // With nothing selected the last preview stays.
    if (cell != nullptr && preview != nullptr) {
        preview->sprite = cell->PreviewSprite();
    }
}

void ShopView::UnlockCell(int index) {
    if (ShopItemCell* cell = CellAt(index)) {
        cell->UpdateLocked(false);
    }
}

void ShopView::UpdateUnlockButtonPriceValue(int value) {
    if (engine::Text* price = unlockButtonPrice.Get()) {
        price->SetText(std::to_string(value));
    }
}

void ShopView::UpdateUnlockRandomButton(ShopButtonState state) {
    Button* button = unlockRandomButton.Get();
    if (button == nullptr) {
        return;
    }
    // Hidden returns early and leaves interactable and the colour as they were; the other two
    // states activate the button again and set them anew.
    if (state == ShopButtonState::Hidden) {
        button->Object().SetActive(false);
        return;
    }
    button->Object().SetActive(true);
    const bool pressable = state == ShopButtonState::Unlocked;
    button->interactable = pressable;
    if (auto* body = button->Object().GetComponent<engine::Image>()) {
        body->SetColor(pressable ? unlockedColor : lockedColor);
    }
}

void ShopView::TrySelectCell(ShopItemCell* cell) {
    if (cell != nullptr) {
        _itemSelected.Raise(cell->Id());
    }
}

}  // namespace game
