#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/PoolObject.h"
#include "game/ui/Button.h"
#include "game/ui/LoadShopCellData.h"

namespace game {

// One cell of the shop's grid: a part's icon, owned or behind a lock, highlighted while selected. A tap
// on it asks the view to select it.
class ShopItemCell : public PoolObject {
public:
    static constexpr const char* TypeName = "ShopItemCell";

    // Designer.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::SceneObject> selectedBackground;
    engine::Ref<engine::SceneObject> unlockedBackground;
    engine::Ref<engine::SceneObject> lockedContainer;
    engine::Ref<engine::SceneObject> unlockedContainer;
    // The cell's own button when empty.
    engine::Ref<Button> button;

    void Reflect(engine::Fields& fields) override;

    engine::Event<ShopItemCell*>& OnSelected() { return _onSelected; }

    int Id() const { return _id; }
    // The sprite id of the large preview; empty for a placeholder.
    const std::string& PreviewSprite() const { return _previewSprite; }
    bool IsLocked() const { return _locked; }
    bool IsSelected() const { return _selected; }

    // Without data the cell is a locked placeholder.
    void Initialize(int id, const std::optional<LoadShopCellData>& data);
    void UpdateLocked(bool locked);
    void Select();
    void Deselect();
    void Click() { _onSelected.Raise(this); }
    void SetIcon(const engine::VectorSprite* sprite);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);

    int _id = 0;
    std::string _previewSprite;
    bool _locked = true;
    bool _selected = false;
    engine::Signal<ShopItemCell*> _onSelected{"ShopItemCell.OnSelected"};
    engine::ScopedConnection _click;
};

}  // namespace game
