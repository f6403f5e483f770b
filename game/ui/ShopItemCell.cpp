/*
 * Drives one pooled shop cell: what it shows and how a tap on it is reported. Initialize fills it
 * from catalogue data, after which the lock state and the selection are switched separately, each
 * through its own pair of objects. A tap raises OnSelected with the cell itself; the cell does not
 * change its own highlight, so its owner has to call Select.
 */
#include "game/ui/ShopItemCell.h"

#include "engine/core/Fields.h"
#include "engine/ui/VectorSprite.h"

namespace game {

void ShopItemCell::Reflect(engine::Fields& fields) {
    PoolObject::Reflect(fields);
    LONGSHOT_FIELD(fields, iconImage);
    LONGSHOT_FIELD(fields, selectedBackground);
    LONGSHOT_FIELD(fields, unlockedBackground);
    LONGSHOT_FIELD(fields, lockedContainer);
    LONGSHOT_FIELD(fields, unlockedContainer);
    LONGSHOT_FIELD(fields, button);
}

void ShopItemCell::OnEnable() {
    PoolObject::OnEnable();
    // Looked up only when none was assigned; the result is kept for later enables.
    if (!button) {
        button = Object().GetComponent<Button>();
    }
    if (Button* tap = button.Get()) {
        _click = tap->UpHandler().Connect(this, [this] { Click(); });
    }
}

void ShopItemCell::OnDisable() {
    _click.Disconnect();
    PoolObject::OnDisable();
}

// Unassigned objects are skipped, so a cell can do without some of them.
void ShopItemCell::SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* live = object.Get()) {
        live->SetActive(active);
    }
}

void ShopItemCell::Initialize(int id, const std::optional<LoadShopCellData>& data) {
    _id = id;
    if (data) {
        _previewSprite = data->PreviewSprite != nullptr ? data->PreviewSprite->Id() : std::string();
        SetIcon(data->Icon);
        UpdateLocked(data->IsLocked);
    } else {
        _previewSprite.clear();
        SetIcon(nullptr);
        UpdateLocked(true);
    }
    // A pooled cell may still carry the highlight of its last use.
    Deselect();
}

void ShopItemCell::UpdateLocked(bool locked) {
    _locked = locked;
    SetActive(lockedContainer, locked);
    SetActive(unlockedContainer, !locked);
}

void ShopItemCell::Select() {
    _selected = true;
    SetActive(selectedBackground, true);
    SetActive(unlockedBackground, false);
}

void ShopItemCell::Deselect() {
    _selected = false;
    SetActive(selectedBackground, false);
    SetActive(unlockedBackground, true);
}

void ShopItemCell::SetIcon(const engine::VectorSprite* sprite) {
    if (engine::Image* icon = iconImage.Get()) {
        icon->sprite = sprite != nullptr ? sprite->Id() : std::string();
    }
}

}  // namespace game
