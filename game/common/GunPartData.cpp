#include "game/common/GunPartData.h"

#include "engine/core/Fields.h"
#include "engine/ui/VectorSprite.h"
#include "game/foundation/PoolEffect.h"

namespace game {

void UnlockItemPresentation::Reflect(engine::Fields& fields) {
    fields("fill", fill)("background", background);
}

void GunPartData::Reflect(engine::Fields& fields) {
    fields("lobbyPart", lobbyPart);
}

void BaseGunPartData::Reflect(engine::Fields& fields) {
    GunPartData::Reflect(fields);
    fields("gameplayGun", gameplayGun)("unlockItemPresentation", unlockItemPresentation);
}

void AimGunPartData::Reflect(engine::Fields& fields) {
    GunPartData::Reflect(fields);
    fields("gameplayAim", gameplayAim)("aimSprite", aimSprite)("shopIcon", shopIcon)("shopPreviewSprite",
                                                                                     shopPreviewSprite);
}

void PowerGunPartData::Reflect(engine::Fields& fields) {
    GunPartData::Reflect(fields);
    fields("bullet", bullet)("muzzle", muzzle)("cellIcon", cellIcon)("shopPreviewSprite", shopPreviewSprite);
}

}  // namespace game
