#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/common/IShopItem.h"
#include "game/foundation/PoolEffect.h"

namespace engine {
class VectorSprite;
}

namespace game {

// The two pictures the unlock meter fills: the item's outline and its filling.
struct UnlockItemPresentation {
    engine::VectorSprite* fill = nullptr;
    engine::VectorSprite* background = nullptr;

    void Reflect(engine::Fields& fields);
};

// One part of a catalogue. Templates are named by id ("@templates/lobby/RifleBody").
class GunPartData : public engine::Asset {
public:
    static constexpr const char* TypeName = "GunPartData";

    // The model shown and dragged in the lobby.
    engine::Ref<engine::SceneObject> lobbyPart;

    void Reflect(engine::Fields& fields) override;
};

// A gun body: the gun used in play and the picture the unlock meter fills.
class BaseGunPartData : public GunPartData {
public:
    static constexpr const char* TypeName = "BaseGunPartData";

    engine::Ref<engine::SceneObject> gameplayGun;
    UnlockItemPresentation unlockItemPresentation;

    void Reflect(engine::Fields& fields) override;
};

// A scope: the object used in play and the aim view's picture.
class AimGunPartData : public GunPartData, public IShopItem {
public:
    static constexpr const char* TypeName = "AimGunPartData";

    engine::Ref<engine::SceneObject> gameplayAim;
    engine::VectorSprite* aimSprite = nullptr;
    engine::VectorSprite* shopIcon = nullptr;
    engine::VectorSprite* shopPreviewSprite = nullptr;

    void Reflect(engine::Fields& fields) override;
    engine::VectorSprite* CellIcon() const override { return shopIcon; }
    engine::VectorSprite* PreviewSprite() const override { return shopPreviewSprite; }
};

// Ammunition: the bullet fired and the muzzle flash.
class PowerGunPartData : public GunPartData, public IShopItem {
public:
    static constexpr const char* TypeName = "PowerGunPartData";

    engine::Ref<engine::SceneObject> bullet;
    engine::Ref<PoolEffect> muzzle;
    engine::VectorSprite* cellIcon = nullptr;
    engine::VectorSprite* shopPreviewSprite = nullptr;

    void Reflect(engine::Fields& fields) override;
    engine::VectorSprite* CellIcon() const override { return cellIcon; }
    engine::VectorSprite* PreviewSprite() const override { return shopPreviewSprite; }
};

}  // namespace game
