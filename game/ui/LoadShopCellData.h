#pragma once

namespace engine {
class VectorSprite;
}

namespace game {

// What one shop cell shows: its part's icon and preview, and whether it is still locked.
struct LoadShopCellData {
    bool IsLocked = true;
    const engine::VectorSprite* Icon = nullptr;
    const engine::VectorSprite* PreviewSprite = nullptr;
};

}  // namespace game
