#pragma once

namespace engine {
class VectorSprite;
}

namespace game {

// What the shop shows of a part it sells.
class IShopItem {
public:
    virtual ~IShopItem() = default;
    virtual engine::VectorSprite* CellIcon() const = 0;
    virtual engine::VectorSprite* PreviewSprite() const = 0;
};

}  // namespace game
